// Walking a window's components.
#include "i18n/qt/SkladnikiOkna.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QWidget>

namespace travo {

namespace {

bool NazwaQt(const QObject* o) {
  const QString n = o->objectName();
  return n.startsWith(QLatin1String("qt_")) || n.startsWith(QLatin1String("_q_"));
}

// Controls whose children are parts of the control itself, not components.
bool Zamknieta(const QObject* o) {
  if (qobject_cast<const QAbstractScrollArea*>(o)) return !qobject_cast<const QScrollArea*>(o);
  return qobject_cast<const QAbstractButton*>(o) || qobject_cast<const QLabel*>(o) ||
         qobject_cast<const QLineEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
         qobject_cast<const QComboBox*>(o) || qobject_cast<const QTabBar*>(o) ||
         qobject_cast<const QCalendarWidget*>(o) || qobject_cast<const QAbstractSlider*>(o) ||
         qobject_cast<const QProgressBar*>(o);
}

// Children in creation order; the pages of a stack (a tab widget's pages) in
// page order, since Qt lowers each page as it is inserted.
QObjectList Dzieci(const QObject* rodzic) {
  const auto* stos = qobject_cast<const QStackedWidget*>(rodzic);
  if (!stos) return rodzic->children();
  QObjectList dzieci;
  for (int i = 0; i < stos->count(); ++i) dzieci.push_back(stos->widget(i));
  for (QObject* o : rodzic->children())
    if (!dzieci.contains(o)) dzieci.push_back(o);
  return dzieci;
}

void Zbierz(const QObject* rodzic, std::vector<QObject*>& lista) {
  for (QObject* o : Dzieci(rodzic)) {
    const auto* w = qobject_cast<const QWidget*>(o);
    // Other windows are translated on their own; the window's menus and the
    // dialogs it owns (a find dialog) belong to it.
    if (w && w->isWindow() && !qobject_cast<const QMenu*>(w) && !qobject_cast<const QDialog*>(w)) continue;
    if ((w || qobject_cast<const QAction*>(o)) && !NazwaQt(o)) lista.push_back(o);
    if (!Zamknieta(o)) Zbierz(o, lista);
  }
}

}  // namespace

std::vector<QObject*> SkladnikiOkna(QWidget* okno) {
  std::vector<QObject*> lista;
  if (okno) Zbierz(okno, lista);
  return lista;
}

QString NazwaOkna(const QWidget* okno) {
  if (!okno->objectName().isEmpty()) return okno->objectName();
  QString klasa = QString::fromLatin1(okno->metaObject()->className());
  klasa = klasa.mid(klasa.lastIndexOf(QLatin1Char(':')) + 1);
  return klasa.startsWith(QLatin1Char('T')) ? klasa.mid(1) : klasa;
}

}  // namespace travo
