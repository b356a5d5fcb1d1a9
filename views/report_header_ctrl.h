// ReportHeaderCtrl is the column header of the translation view. It draws
// the caption of one section itself (the target language's name, column 1),
// in the header font of the interface language and aligned to the left or,
// for a right-to-left interface language, to the right; the other sections
// keep the style's own header drawing.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_VIEWS_REPORT_HEADER_CTRL_H_
#define QUILLON_VIEWS_REPORT_HEADER_CTRL_H_

#include <QFont>
#include <QHeaderView>
#include <optional>

namespace quillon {

class ReportHeaderCtrl : public QHeaderView {
  Q_OBJECT

 public:
  explicit ReportHeaderCtrl(QWidget* parent = nullptr);

  // The font of the drawn caption; unset, the header's own font.
  const std::optional<QFont>& headerFont() const { return header_font_; }
  void SetHeaderFont(const QFont& font);

  // Right-aligned caption, for right-to-left interface languages.
  bool rightAligned() const { return right_aligned_; }
  void SetRightAligned(bool right);

  // The section whose caption this control draws; -1 for none.
  int ownerDrawnSection() const { return owner_drawn_section_; }
  void SetOwnerDrawnSection(int logical_index);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;

 private:
  std::optional<QFont> header_font_;
  bool right_aligned_ = false;
  int owner_drawn_section_ = -1;
};

}  // namespace quillon

#endif  // QUILLON_VIEWS_REPORT_HEADER_CTRL_H_
