#include "ui/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quillon {

void CopyTextToClipboard(const QString& text, int language) {
  Q_UNUSED(language);
  if (text.isEmpty()) return;
  auto* data = new QMimeData;
  data->setText(text);
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace quillon
