// Loading a language for travo-cli.
#include "cli/travo-cli/JezykCli.h"

#include <QDir>
#include <QRegularExpression>

namespace travo::cli {

bool TJezykCli::Wczytaj(const QString& wartosc, const QString& katalogProgramu, QString& blad) {
  static const QRegularExpression kSkrot(QStringLiteral("^[A-Za-z0-9]{3}$"));
  const QString sciezka = kSkrot.match(wartosc).hasMatch()
                              ? QDir(katalogProgramu).filePath(QString::fromUtf8(kPrzedrostekSlownika) +
                                                               wartosc.toUpper())
                              : wartosc;
  jezyk_.UstawStartowo("travo-cli", "");
  if (!jezyk_.WczytajSlownik(sciezka.toStdString())) {
    jezyk_.TabTlumaczen.clear();
    blad = QStringLiteral("cannot read the language file '%1'").arg(sciezka);
    return false;
  }
  // A command-line run only reads language files: a text a file lacks is not
  // appended to it, as the window does for its translators.
  jezyk_.PlikDopisywania.clear();
  zasobnik_.Przetlumacz(jezyk_);
  return true;
}

std::string TJezykCli::Tlumacz(std::string_view tekst) const {
  const TWynikTlumaczenia w = jezyk_.Przetlumacz(tekst, "travo-cli");
  return w.Tekst.empty() ? std::string(tekst) : w.Tekst;
}

}  // namespace travo::cli
