// Hints split the way the hint line and the tool tips show them.
#include "windows/okna/Podpowiedz.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace travo {

QString KrotkaPodpowiedz(const QString& p) {
  const auto i = p.indexOf(u'|');
  return i < 0 ? p : p.left(i);
}

QString DlugaPodpowiedz(const QString& p) {
  const auto i = p.indexOf(u'|');
  return i < 0 ? p : p.mid(i + 1);
}

void UstawPodpowiedz(QWidget* k, const QString& p) {
  k->setProperty(kWlasciwoscPodpowiedzi, p);
  k->setToolTip(KrotkaPodpowiedz(p));
  k->setStatusTip(DlugaPodpowiedz(p));
}

void UstawPodpowiedz(QAction* a, const QString& p) {
  a->setProperty(kWlasciwoscPodpowiedzi, p);
  a->setToolTip(KrotkaPodpowiedz(p));
  a->setStatusTip(DlugaPodpowiedz(p));
}

}  // namespace travo
