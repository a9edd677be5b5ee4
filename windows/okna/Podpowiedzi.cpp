// Hints split the way the tool tips and the hint line show them.
#include "windows/okna/Podpowiedzi.h"

#include <QAction>
#include <QWidget>

namespace travo {

QString KrotkaCzescPodpowiedzi(const QString& p) {
  const auto i = p.indexOf(u'|');
  return i < 0 ? p : p.left(i);
}

QString DlugaCzescPodpowiedzi(const QString& p) {
  const auto i = p.indexOf(u'|');
  return i < 0 ? p : p.mid(i + 1);
}

void PodpowiedzKontrolki(QWidget* k, const QString& p) {
  k->setToolTip(KrotkaCzescPodpowiedzi(p));
  k->setStatusTip(DlugaCzescPodpowiedzi(p));
}

void PodpowiedzKontrolki(QAction* a, const QString& p) {
  a->setToolTip(KrotkaCzescPodpowiedzi(p));
  a->setStatusTip(DlugaCzescPodpowiedzi(p));
}

}  // namespace travo
