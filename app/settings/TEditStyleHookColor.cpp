// Program-set edit colours as a scoped style sheet of the edit's own.
#include "app/settings/TEditStyleHookColor.h"

#include <QPalette>

namespace travo {

QString TEditStyleHookColor::Arkusz(const QWidget& edycja, const std::optional<QColor>& tlo,
                                    const std::optional<QColor>& tekst) {
  if (!tlo && !tekst) return {};
  QString selektor = QString::fromLatin1(edycja.metaObject()->className());
  if (!edycja.objectName().isEmpty()) selektor += "#" + edycja.objectName();
  QString reguly;
  if (tlo) reguly += " background-color: " + tlo->name(QColor::HexRgb) + ";";
  if (tekst) reguly += " color: " + tekst->name(QColor::HexRgb) + ";";
  return selektor + ":enabled {" + reguly + " }";
}

void TEditStyleHookColor::UstawKolory(std::optional<QColor> tlo, std::optional<QColor> tekst) {
  tlo_ = tlo;
  tekst_ = tekst;
  if (!edycja_) return;
  // A fresh palette resolves nothing but the roles set here, so colours that
  // were given before and are now left to the skin fall back to it.
  QPalette paleta;
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    if (tlo_) {
      paleta.setColor(g, QPalette::Base, *tlo_);
      paleta.setColor(g, QPalette::Window, *tlo_);
    }
    if (tekst_) {
      paleta.setColor(g, QPalette::Text, *tekst_);
      paleta.setColor(g, QPalette::WindowText, *tekst_);
    }
  }
  edycja_->setPalette(paleta);
  edycja_->setStyleSheet(Arkusz(*edycja_, tlo_, tekst_));
}

}  // namespace travo
