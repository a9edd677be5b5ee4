// Undo and redo of the main window's input.
#include "app/window/HistoriaOkna.h"

#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QToolButton>

#include "app/window/Kontrolki.h"
#include "app/window/TFormMain.h"
#include "app/window/TPasekTekstowy.h"
#include "app/window/TSiatkaArkusza.h"
#include "i18n/ZasobnikRoboczy.h"
#include "model/NotaModelu.h"

namespace travo {

namespace {

// The four grids in the order that every loop here visits them. Miejsce keeps the last of them
// that holds the focus.
constexpr TRodzajTabeli kTabele[] = {TRodzajTabeli::Dlugosc, TRodzajTabeli::Podpory,
                                     TRodzajTabeli::ObciazeniaSkupione, TRodzajTabeli::ObciazeniaRozlozone};

// The action is added to the window and given window shortcut context, so its keys work anywhere
// in the window even when no menu shows it.
QAction* Polecenie(TFormMain& okno, const char* nazwa, const char* tekst,
                   const QList<QKeySequence>& klawisze) {
  auto* a = new QAction(QString::fromUtf8(tekst), &okno);
  a->setObjectName(QString::fromLatin1(nazwa));
  a->setShortcuts(klawisze);
  a->setShortcutContext(Qt::WindowShortcut);
  okno.addAction(a);
  return a;
}

// Exactly the window's keys: the platform's other undo keys stay the fields' own.
bool KlawiszHistorii(const QKeyEvent* k) {
  // The whole combination is compared, so Ctrl+Alt+Z or Ctrl+Shift+Y do not match.
  const QKeyCombination c = k->keyCombination();
  return c == QKeyCombination(Qt::CTRL, Qt::Key_Z) || c == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
         c == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
}

}  // namespace

// The order matters: the actions and connections come first, and the first snapshot is taken last,
// from the controls as they stand, so history starts from the screen's state.
THistoriaOkna::THistoriaOkna(TFormMain& okno) : QObject(&okno), okno_(okno) {
  setObjectName(QStringLiteral("HistoriaOkna"));
  ActionCofnij = Polecenie(okno_, "Cofnij", "Cofnij", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
  ActionPonow =
      Polecenie(okno_, "Ponow", "Ponów",
                {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(ActionCofnij, &QAction::triggered, this, &THistoriaOkna::Cofnij);
  connect(ActionPonow, &QAction::triggered, this, &THistoriaOkna::Ponow);

  for (TRodzajTabeli r : kTabele) Polacz(okno_.Siatka(r));
  for (const TOpisPrzycisku& p : PrzyciskiTabel()) {
    // Connected after the window's own handler: the snapshot sees the button's outcome.
    if (QToolButton* b = okno_.PrzyciskTabel(p.Przycisk))
      connect(b, &QToolButton::clicked, this, &THistoriaOkna::Zapisz);
  }
  connect(okno_.EditAutor, &QLineEdit::textChanged, this, &THistoriaOkna::Zapisz);
  connect(okno_.EditNazwaPodpory, &QLineEdit::textChanged, this, &THistoriaOkna::Zapisz);
  connect(okno_.RichEditObiekt, &QTextEdit::textChanged, this, &THistoriaOkna::Zapisz);
  connect(okno_.DateTimePicker, &QDateTimeEdit::dateTimeChanged, this, &THistoriaOkna::Zapisz);
  // The text field keeps no undo stack of its own, so its steps exist only in the window's
  // history.
  okno_.RichEditObiekt->setUndoRedoEnabled(false);
  // It is installed on the whole application because the key may reach a cell editor created
  // later. The filter itself keeps to widgets inside this window.
  qApp->installEventFilter(this);
  historia_.Wyczysc(Stan());
}

void THistoriaOkna::Polacz(TSiatkaArkusza* siatka) {
  const TRodzajTabeli r = siatka->Rodzaj();
  connect(siatka, &TSiatkaArkusza::Zmieniono, this, [this, r] {
    ostatniaTabela_ = r;
    Zapisz();
  });
  connect(siatka, &TSiatkaArkusza::Wklejono, this, [this, r](const TWynikWklejenia& wynik) {
    ostatniaTabela_ = r;
    // A paste is recorded directly rather than through Zapisz, and it still skips recording while
    // a step is being shown. The hint line is then written whether or not a snapshot was taken.
    if (!pokazywanie_) historia_.Zapisz(Stan(), true);
    PokazWklejenie(wynik);
  });
  // A cursor that moves with unchanged cells only moves the remembered place; one
  // that moves because rows went (a button, Ctrl+Del) is part of that change,
  // which is recorded here, before the key release or the click ends.
  connect(siatka, &QTableWidget::currentCellChanged, this, [this, r] {
    ostatniaTabela_ = r;
    Zapisz();
  });
}

// A grid holding the focus (itself or a cell editor inside it) wins over the one last used.
TMiejsceEdycji THistoriaOkna::Miejsce() const {
  TRodzajTabeli tabela = ostatniaTabela_;
  const QWidget* fokus = QApplication::focusWidget();
  for (TRodzajTabeli r : kTabele) {
    const TSiatkaArkusza* s = okno_.Siatka(r);
    if (fokus && (fokus == s || s->isAncestorOf(fokus))) tabela = r;
  }
  const TKursor kursor = okno_.Siatka(tabela)->Kursor();
  // A grid with no current cell gives column 1 of the table's first data row. For example, with
  // PierwszyWierszDanych 2 the place is {tabela, {1, 2}}.
  if (kursor.Wiersz < 0) return {tabela, TKursor{1, OpisTabeli(tabela).PierwszyWierszDanych}};
  return {tabela, kursor};
}

TStanEdycji THistoriaOkna::Stan() const {
  TStanEdycji s;
  s.Arkusze = okno_.Arkusze;
  // The date is kept as ISO text with milliseconds, the same format Pokaz parses it back with.
  s.Opisy.Data = S(okno_.DateTimePicker->dateTime().toString(Qt::ISODateWithMs));
  s.Opisy.Autor = S(okno_.EditAutor->text());
  s.Opisy.NazwaPodpory = S(okno_.EditNazwaPodpory->text());
  s.Opisy.Obiekt = S(okno_.RichEditObiekt->toPlainText());
  s.Miejsce = Miejsce();
  return s;
}

void THistoriaOkna::Zapisz() {
  // Setting the fields in Pokaz fires their change signals; those must not become new snapshots.
  if (pokazywanie_) return;
  historia_.Zapisz(Stan());
}

void THistoriaOkna::Wyczysc() {
  historia_.Wyczysc(Stan());
}

void THistoriaOkna::Cofnij() {
  if (const std::optional<TStanEdycji> s = historia_.Cofnij()) Pokaz(*s);
}

void THistoriaOkna::Ponow() {
  if (const std::optional<TStanEdycji> s = historia_.Ponow()) Pokaz(*s);
}

// The focus is sampled before each grid's editor is closed, because a closed editor no longer
// holds it. The cells are replaced only after every editor is shut, so no open editor writes an
// old value back.
void THistoriaOkna::Pokaz(const TStanEdycji& stan) {
  pokazywanie_ = true;
  bool fokusWSiatce = false;
  for (TRodzajTabeli r : kTabele) {
    TSiatkaArkusza* s = okno_.Siatka(r);
    const QWidget* fokus = QApplication::focusWidget();
    fokusWSiatce = fokusWSiatce || (fokus && (fokus == s || s->isAncestorOf(fokus)));
    s->ZamknijEdytor();
  }
  okno_.Arkusze = stan.Arkusze;
  for (TRodzajTabeli r : kTabele) okno_.Siatka(r)->Odswiez();
  // Fields are written only when they differ, so an unchanged field keeps its cursor.
  const TOpisyObiektu& o = stan.Opisy;
  if (S(okno_.EditAutor->text()) != o.Autor) okno_.EditAutor->setText(Q(o.Autor));
  if (S(okno_.EditNazwaPodpory->text()) != o.NazwaPodpory) okno_.EditNazwaPodpory->setText(Q(o.NazwaPodpory));
  if (S(okno_.RichEditObiekt->toPlainText()) != o.Obiekt) okno_.RichEditObiekt->setPlainText(Q(o.Obiekt));
  const QDateTime data = QDateTime::fromString(Q(o.Data), Qt::ISODateWithMs);
  // Date text that does not parse leaves the picker's date as it is.
  if (data.isValid() && data != okno_.DateTimePicker->dateTime()) okno_.DateTimePicker->setDateTime(data);
  TSiatkaArkusza* siatka = okno_.Siatka(stan.Miejsce.Tabela);
  siatka->UstawKursor(stan.Miejsce.Kursor);
  // Focus goes to the restored grid only when it was in some grid before, so a step taken from a
  // description field leaves the focus there.
  if (fokusWSiatce) siatka->setFocus(Qt::OtherFocusReason);
  ostatniaTabela_ = stan.Miejsce.Tabela;
  // The flag is cleared before the update cycle runs.
  pokazywanie_ = false;
  okno_.Aktualizacja();
}

void THistoriaOkna::PokazWklejenie(const TWynikWklejenia& wynik) const {
  // The running translation store is used when there is one, else the default. In each entry, "%1"
  // is replaced by the count.
  const TZasobnikRoboczy& z = okno_.Cykl.Zasobnik ? *okno_.Cykl.Zasobnik : ZasobnikDomyslny();
  auto liczba = [&z](const char* wpis, int n) {
    return Q(z.Tekst(wpis)).replace(QStringLiteral("%1"), QString::number(n));
  };
  okno_.StatusBar->UstawTekst(QStringLiteral(" ") + liczba("LabelWklejonoWierszy", wynik.Wiersze) +
                              QStringLiteral("; ") + liczba("LabelPominietoKomorek", wynik.Pominiete));
}

// `przed` ends as the last separator. If there is none, insertAction with null appends at the end.
// For example, [A, sep, B] becomes [A, new sep, Cofnij, Ponow, sep, B].
void THistoriaOkna::DodajDoMenu(QMenu* menu) const {
  QAction* przed = nullptr;
  for (QAction* a : menu->actions())
    if (a->isSeparator()) przed = a;
  menu->insertAction(przed, ActionCofnij);
  menu->insertAction(przed, ActionPonow);
  menu->insertSeparator(ActionCofnij);
}

bool THistoriaOkna::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() != QEvent::ShortcutOverride) return false;
  auto* w = qobject_cast<QWidget*>(obiekt);
  // Only events for widgets inside this window, and only the three history combinations, are
  // taken. Everything else passes on unchanged.
  if (!w || !okno_.isAncestorOf(w) || !KlawiszHistorii(static_cast<QKeyEvent*>(zdarzenie))) return false;
  // Taking the override event stops the field from claiming the key, so the shortcut system then
  // fires the window's action.
  return true;  // not accepted: the key goes to the window's command
}

}  // namespace travo
