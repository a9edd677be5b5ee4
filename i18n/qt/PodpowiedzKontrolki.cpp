// Hints over tool tips and status tips.
#include "i18n/qt/PodpowiedzKontrolki.h"

#include <QAction>
#include <QWidget>

namespace travo {

namespace {

// The tool tip Qt gives an action whose tool tip was never set: its text
// without "..." and accelerator marks, trimmed.
QString DomyslnaPodpowiedzAkcji(const QAction* akcja) {
  QString s = akcja->text().isEmpty() ? akcja->iconText() : akcja->text();
  s.remove(QStringLiteral("..."));
  for (qsizetype i = 0; i < s.size(); ++i)
    if (s.at(i) == QLatin1Char('&')) s.remove(i, 1);
  return s.trimmed();
}

struct TPodpowiedzi {
  QString krotka;  // tool tip
  QString dluga;   // status tip
};

bool Czytaj(const QObject* obiekt, TPodpowiedzi& p) {
  if (const auto* w = qobject_cast<const QWidget*>(obiekt)) {
    p = {w->toolTip(), w->statusTip()};
    return true;
  }
  if (const auto* a = qobject_cast<const QAction*>(obiekt)) {
    // Qt's own tool tip cannot be told from one set equal to it ("Szukaj" on
    // an item "Szukaj" with the hint "Szukaj|Szuka frazy…"): it counts as no
    // hint only where the action has no status tip either.
    const QString t = a->toolTip();
    p = {a->statusTip().isEmpty() && t == DomyslnaPodpowiedzAkcji(a) ? QString() : t, a->statusTip()};
    return true;
  }
  return false;
}

}  // namespace

QString Podpowiedz(const QObject* obiekt) {
  TPodpowiedzi p;
  if (!Czytaj(obiekt, p)) return {};
  if (p.dluga.isEmpty()) return p.krotka;
  if (p.krotka.isEmpty() || p.krotka == p.dluga) return p.dluga;
  return p.krotka + QLatin1Char('|') + p.dluga;
}

void NadajPodpowiedz(QObject* obiekt, const QString& podpowiedz) {
  const qsizetype kreska = podpowiedz.indexOf(QLatin1Char('|'));
  const QString krotka = kreska < 0 ? podpowiedz : podpowiedz.left(kreska);
  const QString dluga = kreska < 0 ? podpowiedz : podpowiedz.mid(kreska + 1);
  if (auto* w = qobject_cast<QWidget*>(obiekt)) {
    w->setToolTip(krotka);
    w->setStatusTip(dluga);
  } else if (auto* a = qobject_cast<QAction*>(obiekt)) {
    a->setToolTip(krotka);
    a->setStatusTip(dluga);
  }
}

void UstawPodpowiedz(QObject* obiekt, const QString& podpowiedz) {
  TPodpowiedzi stare;
  if (!Czytaj(obiekt, stare)) return;
  const qsizetype kreska = podpowiedz.indexOf(QLatin1Char('|'));
  const bool zKreska = kreska >= 0;
  // Only the parts the control shows are written, so a control with just a
  // status tip (or just a tool tip) keeps that form.
  const QString krotka = !zKreska ? podpowiedz : podpowiedz.left(kreska);
  const QString dluga = !zKreska ? podpowiedz : podpowiedz.mid(kreska + 1);
  const bool piszKrotka = zKreska || !stare.krotka.isEmpty() || stare.dluga.isEmpty();
  const bool piszDluga = zKreska || !stare.dluga.isEmpty();
  const QString t = piszKrotka ? krotka : QString();
  const QString s = piszDluga ? dluga : QString();
  if (auto* w = qobject_cast<QWidget*>(obiekt)) {
    w->setToolTip(t);
    w->setStatusTip(s);
  } else if (auto* a = qobject_cast<QAction*>(obiekt)) {
    a->setToolTip(t);
    a->setStatusTip(s);
  }
}

}  // namespace travo
