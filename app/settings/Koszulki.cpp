// Applying a skin: the colour set for the window and the theme for the whole application.
#include "app/settings/Koszulki.h"

#include <QApplication>
#include <QStyleFactory>

#include "app/settings/MotywyKoszulek.h"
#include "app/settings/StylKoszulki.h"

namespace travo {

namespace {

QApplication* Aplikacja() {
  return qobject_cast<QApplication*>(QCoreApplication::instance());
}

}  // namespace

TKoszulki::TKoszulki() {
  QApplication* app = Aplikacja();
  if (!app) return;
  stylSystemowy_ = QApplication::style()->name();
  paletaSystemowa_ = QApplication::palette();
  arkuszSystemowy_ = app->styleSheet();
}

bool TKoszulki::UstawKoszulke(std::string_view nazwa, TKolorySkorki& kolory, std::string& blad) {
  kolory = KoloryKoszulki(nazwa, paletaSystemowa_);
  if (nazwa == kKoszulkaWindows) {
    UstawWyglad(QStyleFactory::create(stylSystemowy_), paletaSystemowa_, arkuszSystemowy_);
    aktywna_ = kKoszulkaWindows;
    return true;
  }
  TMotyw motyw;
  if (!MotywKoszulki(nazwa, motyw)) {
    blad = "Nie znaleziono koszulki o nazwie „" + std::string(nazwa) + "”.";
    return false;
  }
  UstawWyglad(new TStylKoszulki, motyw.Paleta, motyw.Arkusz);
  aktywna_ = nazwa;
  return true;
}

void TKoszulki::UstawWyglad(QStyle* styl, const QPalette& paleta, const QString& arkusz) {
  QApplication* app = Aplikacja();
  if (!app) {
    delete styl;
    return;
  }
  // Widgets polished under a style sheet keep palettes derived from the old
  // one, so the old sheet goes first and the new one comes last, over the new
  // style and palette.
  app->setStyleSheet(QString());
  if (styl) QApplication::setStyle(styl);  // the application takes it over
  QApplication::setPalette(paleta);
  app->setStyleSheet(arkusz);
}

bool IstniejeKoszulka(std::string_view nazwa) {
  TMotyw motyw;
  return nazwa == kKoszulkaWindows || MotywKoszulki(nazwa, motyw);
}

}  // namespace travo
