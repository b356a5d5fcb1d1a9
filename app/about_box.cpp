// The About box: a painted banner, the product line, three links and OK.
// See about_box.h.

#include "app/about_box.h"

#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_units.h"
#include "app/dictionary_app.h"
#include "controls/hyperlink_label.h"
#include "resources/resources.h"
#include "views/not_found_notice.h"

namespace quillon {

namespace {

// The box is 229 x 182 dialog units of its 8 pt Arial font; the banner
// fills the top, 215 x 50 units at (7, 7).
constexpr int kBoxWidth = 229;
constexpr int kBoxHeight = 182;
constexpr int kBannerWidth = 215;
constexpr int kBannerHeight = 50;
constexpr int kMargin = 7;

// The banner: the program's book on the blue of its icons, with the name
// beside it.
class AboutBanner : public QWidget {
 public:
  explicit AboutBanner(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0x2a, 0x62, 0xa8));
    // The book stands on a light tile, so that its blue cover does not
    // sink into the banner's blue.
    const int side = height() - 12;
    const QRect tile(8, 6, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf4, 0xf6, 0xf9));
    painter.drawRoundedRect(tile, side / 8.0, side / 8.0);
    QIcon(IconResourcePath(kIconApplication)).paint(&painter, tile.adjusted(side / 10, side / 10, -side / 10, -side / 10));
    QFont title = font();
    title.setPointSizeF(title.pointSizeF() * 1.6);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    const QRect text_area = rect().adjusted(side + 18, 0, -8, 0);
    painter.drawText(text_area, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quillon Dictionary"));
  }
};

// A line "<text> at <link>", centred.
QHBoxLayout* LinkLine(const QString& text, HyperlinkLabel* link, QWidget* parent) {
  auto* line = new QHBoxLayout;
  line->addStretch();
  line->addWidget(new QLabel(text + QStringLiteral(" at"), parent));
  line->addWidget(link);
  line->addStretch();
  return line;
}

}  // namespace

AboutBox::AboutBox(const QString& edition_page_dir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("aboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setWindowIcon(QIcon(IconResourcePath(kIconApplication)));
  QFont box_font(QStringLiteral("Arial"));
  box_font.setPointSize(8);
  setFont(box_font);
  const DialogUnits units(box_font);

  auto* banner = new AboutBanner(this);
  banner->setFixedSize(units.X(kBannerWidth), units.Y(kBannerHeight));

  product_text_ = QStringLiteral("%1\nVersion %2").arg(QString::fromLatin1(kApplicationName), Version());
  auto* product = new QLabel(product_text_, this);
  product->setObjectName(QStringLiteral("productText"));
  product->setAlignment(Qt::AlignCenter);

  auto* more_info = new HyperlinkLabel(QStringLiteral("More info..."), this);
  more_info->SetUrl(NotFoundNotice::EditionPageUrl(edition_page_dir, QString()));
  auto* word_list_site = new HyperlinkLabel(QStringLiteral("freedict.org"), this);
  word_list_site->SetUrl(QUrl(QString::fromLatin1(kWordListSite)));
  auto* toolkit_site = new HyperlinkLabel(QStringLiteral("qt.io"), this);
  toolkit_site->SetUrl(QUrl(QString::fromLatin1(kToolkitSite)));
  links_ = {more_info, word_list_site, toolkit_site};

  auto* more_line = new QHBoxLayout;
  more_line->addStretch();
  more_line->addWidget(more_info);
  more_line->addStretch();

  auto* notes = new QLabel(
      QStringLiteral("An offline English-Turkish dictionary.\nThis edition holds the Basic word list."), this);
  notes->setAlignment(Qt::AlignCenter);

  ok_button_ = new QPushButton(QStringLiteral("OK"), this);
  ok_button_->setObjectName(QStringLiteral("okButton"));
  ok_button_->setDefault(true);
  connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_button_);
  buttons->addStretch();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(units.X(kMargin), units.Y(kMargin), units.X(kMargin), units.Y(kMargin));
  column->addWidget(banner, 0, Qt::AlignHCenter);
  column->addSpacing(units.Y(4));
  column->addWidget(product);
  column->addLayout(more_line);
  column->addSpacing(units.Y(3));
  column->addWidget(notes);
  column->addLayout(LinkLine(QStringLiteral("Word list from the FreeDict project"), word_list_site, this));
  column->addLayout(LinkLine(QStringLiteral("Built with the Qt toolkit"), toolkit_site, this));
  column->addStretch();
  column->addLayout(buttons);
  setFixedSize(units.X(kBoxWidth), units.Y(kBoxHeight));
  ok_button_->setFocus();
}

QString AboutBox::productText() const { return product_text_; }

QString AboutBox::Version() { return QStringLiteral(QUILLON_VERSION); }

}  // namespace quillon
