// Keeps the colours the program gives to one edit visible under every skin.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace travo {

// A skin's application-wide style sheet and palette would paint every edit in
// the skin's own colours. The hook gives its edit a style sheet of its own,
// scoped to the edit's class and object name and to the enabled state: a
// widget's own rules win over the application's, so the program's colours
// show while the edit is enabled, and a disabled edit falls back to the skin's
// colours for disabled edits. The same colours go into the edit's palette
// (active and inactive groups) for the styles that paint from it. The hook
// owns the edit's own style sheet and palette colours.
class TEditStyleHookColor {
 public:
  explicit TEditStyleHookColor(QWidget* edycja) : edycja_(edycja) {}

  // No colour: that part is painted in the skin's own colour.
  void UstawKolory(std::optional<QColor> tlo, std::optional<QColor> tekst);
  void UstawTlo(std::optional<QColor> tlo) { UstawKolory(tlo, tekst_); }
  void UstawKolorTekstu(std::optional<QColor> tekst) { UstawKolory(tlo_, tekst); }

  const std::optional<QColor>& Tlo() const { return tlo_; }
  const std::optional<QColor>& KolorTekstu() const { return tekst_; }

  // The edit's own style sheet for the given colours (empty when there are none).
  static QString Arkusz(const QWidget& edycja, const std::optional<QColor>& tlo,
                        const std::optional<QColor>& tekst);

 private:
  QPointer<QWidget> edycja_;
  std::optional<QColor> tlo_;
  std::optional<QColor> tekst_;
};

}  // namespace travo
