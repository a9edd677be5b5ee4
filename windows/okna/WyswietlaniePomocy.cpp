// The help window: controls, loading the manual and searching it.
#include "windows/okna/WyswietlaniePomocy.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "files/RtfDokument.h"
#include "i18n/Jezyk.h"
#include "windows/okna/DokumentQt.h"
#include "windows/okna/OknoSzukania.h"
#include "windows/okna/PlikPomocy.h"
#include "windows/okna/Podpowiedzi.h"

namespace travo {

namespace {

QString Q(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// The action is owned by `wlasciciel`. A "|" in `podpowiedz` splits it into tool tip and status
// tip.
QAction* Polecenie(QObject* wlasciciel, const char* nazwa, const char* tekst, const char* podpowiedz,
                   const QKeySequence& skrot) {
  auto* a = new QAction(Q(tekst), wlasciciel);
  a->setObjectName(Q(nazwa));
  a->setShortcut(skrot);
  PodpowiedzKontrolki(a, Q(podpowiedz));
  return a;
}

}  // namespace

// The message and signal callbacks are checked before use in Znajdz, so either may be left empty.
// UtworzKontrolki must run before UtworzPolecenia, whose connections use the buttons, the text
// view and the find dialog it creates.
TFormPomoc::TFormPomoc(const TJezyk& jezyk, QWidget* rodzic)
    : QMainWindow(rodzic, Qt::Window), jezyk_(jezyk) {
  setObjectName(QStringLiteral("FormPomoc"));
  setWindowTitle(Q(kTytulKomunikatu));
  powiadamianie_.Komunikat = [this](const QString& t) { PokazKomunikat(t, this); };
  powiadamianie_.Sygnal = [] { QApplication::beep(); };
  UtworzKontrolki();
  UtworzPolecenia();

  setMinimumSize(600, 400);
  resize(880, 660);
  if (const QScreen* ekran = screen()) {
    const QRect obszar = ekran->availableGeometry();
    // The default 880 × 660 is shrunk to the available area but never below the 600 × 400 minimum.
    // Example: an 800 × 600 area gives 800 × 600, and a 1366 × 728 area keeps 880 × 660. The
    // window is then centred.
    resize(size().boundedTo(obszar.size()).expandedTo(minimumSize()));
    move(obszar.center() - rect().center());
  }
}

void TFormPomoc::UtworzKontrolki() {
  auto* srodek = new QWidget(this);
  srodek->setObjectName(QStringLiteral("PanelPomoc"));
  setCentralWidget(srodek);

  RichEditPomoc = new QTextBrowser(srodek);
  RichEditPomoc->setObjectName(QStringLiteral("RichEditPomoc"));
  RichEditPomoc->setReadOnly(true);
  // With links not opened, clicking one does not replace the manual in the view.
  RichEditPomoc->setOpenLinks(false);
  RichEditPomoc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A right-click emits customContextMenuRequested, which UtworzPolecenia connects to the pop-up
  // menu.
  RichEditPomoc->setContextMenuPolicy(Qt::CustomContextMenu);
  // The manual is a printed-looking document: dark text on white paper under every skin.
  RichEditPomoc->setStyleSheet(
      QStringLiteral("#RichEditPomoc { background-color: #FFFFFF; color: #000000; }"));
  RichEditPomoc->document()->setDocumentMargin(14);
  PodpowiedzKontrolki(RichEditPomoc, Q("Instrukcja obsługi programu Pravex."));

  BitBtnSzukaj = new QPushButton(Q("Szukaj"), srodek);
  BitBtnSzukaj->setObjectName(QStringLiteral("BitBtnSzukaj"));
  BitBtnSzukaj->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  PodpowiedzKontrolki(BitBtnSzukaj, Q("Szukaj|Szuka frazy w instrukcji obsługi programu."));
  BitBtnZamknij = new QPushButton(Q("Zamknij"), srodek);
  BitBtnZamknij->setObjectName(QStringLiteral("BitBtnZamknij"));
  BitBtnZamknij->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  PodpowiedzKontrolki(BitBtnZamknij, Q("Zamknięcie okienka pomocy."));
  for (QPushButton* b : {BitBtnSzukaj, BitBtnZamknij}) b->setMinimumWidth(100);

  // Hidden: they only carry translatable message texts.
  LabelBrakPlikuPomocy = new QLabel(Q("Brak pliku pomocy (instrukcji):"), srodek);
  LabelBrakPlikuPomocy->setObjectName(QStringLiteral("LabelBrakPlikuPomocy"));
  LabelBrakPlikuPomocy->hide();
  LabelBrakFrazy = new QLabel(Q("Szukana fraza nie występuje w tekście."), srodek);
  LabelBrakFrazy->setObjectName(QStringLiteral("LabelBrakFrazy"));
  LabelBrakFrazy->hide();

  auto* pasek = new QHBoxLayout;
  pasek->addStretch();
  pasek->addWidget(BitBtnSzukaj);
  pasek->addWidget(BitBtnZamknij);
  auto* uklad = new QVBoxLayout(srodek);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->addWidget(RichEditPomoc, 1);
  uklad->addLayout(pasek);

  // Created with the window, so that the window's set of texts never changes.
  FindDialogPomoc = new TOknoSzukania(this);
}

void TFormPomoc::UtworzPolecenia() {
  MenuItemZamknijPomoc = Polecenie(this, "MenuItemZamknijPomoc", "Zamknij", "Zamyka okienko z pomocą.",
                                   QKeySequence(Qt::CTRL | Qt::Key_X));
  MenuItemSzukajPomoc =
      Polecenie(this, "MenuItemSzukajPomoc", "Szukaj", "Szukaj|Szuka frazy w instrukcji obsługi programu.",
                QKeySequence(Qt::CTRL | Qt::Key_F));
  // The actions go straight onto the menu bar as top-level items, with no submenu.
  menuBar()->addAction(MenuItemSzukajPomoc);
  menuBar()->addAction(MenuItemZamknijPomoc);

  // The pop-up menu's items show the same shortcuts; only the main menu's
  // items act on them, so no key is claimed twice.
  PopupMenuPomoc = new QMenu(this);
  PopupMenuPomoc->setObjectName(QStringLiteral("PopupMenuPomoc"));
  SzukajWpomocy = Polecenie(PopupMenuPomoc, "SzukajWpomocy", "Szukaj", "Szukaj w pomocy.",
                            QKeySequence(Qt::CTRL | Qt::Key_F));
  Zamknij1 = Polecenie(PopupMenuPomoc, "Zamknij1", "Zamknij", "Zamknięcie okienka.",
                       QKeySequence(Qt::CTRL | Qt::Key_X));
  PopupMenuPomoc->addAction(SzukajWpomocy);
  PopupMenuPomoc->addAction(Zamknij1);
  // The window itself also shows the pop-up menu on a right-click outside the text.
  setContextMenuPolicy(Qt::CustomContextMenu);

  for (QAction* a : {MenuItemSzukajPomoc, SzukajWpomocy})
    connect(a, &QAction::triggered, this, &TFormPomoc::Szukaj);
  // Closing only hides the window, so the loaded manual and the find dialog live on.
  for (QAction* a : {MenuItemZamknijPomoc, Zamknij1}) connect(a, &QAction::triggered, this, &QWidget::hide);
  connect(BitBtnSzukaj, &QPushButton::clicked, this, &TFormPomoc::Szukaj);
  connect(BitBtnZamknij, &QPushButton::clicked, this, &QWidget::hide);
  connect(FindDialogPomoc, &TOknoSzukania::Znajdz, this, &TFormPomoc::Znajdz);
  // A scroll area reports the position in its viewport's coordinates, so it is mapped from the
  // viewport, not from RichEditPomoc.
  connect(RichEditPomoc, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PokazMenuKontekstowe(RichEditPomoc->viewport()->mapToGlobal(p)); });
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PokazMenuKontekstowe(mapToGlobal(p)); });
}

void TFormPomoc::PokazMenuKontekstowe(const QPoint& punkt) {
  PopupMenuPomoc->popup(punkt);
}

void TFormPomoc::showEvent(QShowEvent* e) {
  // Restoring a minimised window is not a new showing: the reader keeps its place.
  if (!e->spontaneous()) WczytajPomoc();
  QMainWindow::showEvent(e);
}

// Directories set in katalogi_ are used as given. Otherwise the current directory is tried first
// and the executable's directory second, so a copy in the current directory wins.
void TFormPomoc::WczytajPomoc() {
  plikPomocy_ = NazwaPlikuPomocy(jezyk_.RozszerzenieJezyka);
  std::vector<std::string> katalogi = katalogi_;
  if (katalogi.empty()) {
    katalogi = {QDir::currentPath().toStdString(), QCoreApplication::applicationDirPath().toStdString()};
  }
  sciezka_ = ZnajdzPlikPomocy(plikPomocy_, katalogi);
  TDokumentRtf dokument;
  QTextDocument* cel = RichEditPomoc->document();
  if (!sciezka_.empty() && WczytajDokument(sciezka_, dokument)) {
    WypelnijDokument(dokument, *cel);
  } else {
    // The path stays non-empty only while a manual is actually shown: a failed read clears it as
    // well as a file that was not found.
    sciezka_.clear();
    RichEditPomoc->setPlainText(LabelBrakPlikuPomocy->text() + u'\n' + QString::fromStdString(plikPomocy_));
  }
  // After loading, the view starts at the top with no selection, so the first Znajdz searches from
  // the document's start.
  RichEditPomoc->moveCursor(QTextCursor::Start);
  RichEditPomoc->ensureCursorVisible();
}

// The find dialog's top-left corner is placed at the centre of the help window's frame.
void TFormPomoc::Szukaj() {
  FindDialogPomoc->Otworz(frameGeometry().center());
}

// Searching goes on from the end of the current selection, and a hit becomes the new selection.
// There is no wrap-around. Example: with "rura" at 10 and 50, the first search from 0 selects
// 10–14, the next from 14 selects 50–54, and the third from 54 fails. A cursor with no selection
// restarts at 0.
void TFormPomoc::Znajdz() {
  raise();
  activateWindow();
  const QTextCursor zaznaczenie = RichEditPomoc->textCursor();
  const int start = zaznaczenie.hasSelection() ? zaznaczenie.selectionEnd() : 0;
  QTextDocument::FindFlags opcje;
  if (FindDialogPomoc->WielkoscLiter()) opcje |= QTextDocument::FindCaseSensitively;
  if (FindDialogPomoc->CaleWyrazy()) opcje |= QTextDocument::FindWholeWords;
  const QString fraza = FindDialogPomoc->Fraza();
  // An empty phrase is not searched; the null cursor takes the not-found path.
  const QTextCursor trafienie =
      fraza.isEmpty() ? QTextCursor() : RichEditPomoc->document()->find(fraza, start, opcje);
  if (!trafienie.isNull()) {
    // The focus moves to the text before the hit is selected, so keys act on the manual rather
    // than the dialog.
    RichEditPomoc->setFocus();
    RichEditPomoc->setTextCursor(trafienie);
    RichEditPomoc->ensureCursorVisible();
    return;
  }
  // On a miss, the message is shown and then the beep sounds, each only if its callback is set.
  // The selection is left as it was.
  if (powiadamianie_.Komunikat) powiadamianie_.Komunikat(LabelBrakFrazy->text());
  if (powiadamianie_.Sygnal) powiadamianie_.Sygnal();
}

}  // namespace travo
