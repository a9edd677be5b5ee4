// Layout and behaviour of the About box.
#include "windows/okna/Autor.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "windows/okna/Podpowiedzi.h"

namespace travo {

namespace {

// Side of the logo in pixels: the label's fixed size and the size asked of each fallback picture
// in Logo(), so every source ends up 48 × 48.
constexpr int kBokLogo = 48;

// The window texts are Polish literals with non-ASCII letters, so they are read as UTF-8 rather
// than Latin-1.
QString Q(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// The label is created as a child of `rodzic`, which owns and deletes it, and it gets the object
// name `nazwa` so it can be looked up by name.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst) {
  auto* l = new QLabel(tekst, rodzic);
  l->setObjectName(Q(nazwa));
  return l;
}

}  // namespace

// The flags give a title bar with only a close button. `prawa_` keeps the rights holder so that
// PrzywrocPrawaAutorskie can put it back later.
TAutorOkno::TAutorOkno(const TWersjaExe& wersja, const QString& adresKontaktowy, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      adres_(adresKontaktowy),
      prawa_(QString::fromStdString(wersja.Info.fLegalCopyRight)) {
  setObjectName(QStringLiteral("AutorOkno"));
  setWindowTitle(Q("O programie TORVEN KALDEXION"));
  PodpowiedzKontrolki(this, Q("Informacje o programie."));
  setModal(true);

  PanelAutor = new QFrame(this);
  PanelAutor->setObjectName(QStringLiteral("PanelAutor"));
  PanelAutor->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PodpowiedzKontrolki(PanelAutor, Q("Wyślij e-mail do TORVEN KALDEXION (") + adres_ + Q(")."));
  // Mouse clicks on the panel and on its labels are handled in eventFilter below.
  PanelAutor->installEventFilter(this);

  ProgramIcon = Etykieta(PanelAutor, "ProgramIcon", QString());
  ProgramIcon->setPixmap(Logo());
  ProgramIcon->setFixedSize(kBokLogo, kBokLogo);
  // A picture of another size is scaled to fill the 48 × 48 label.
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setCursor(Qt::PointingHandCursor);

  Version = Etykieta(PanelAutor, "Version", Q("Wersja: "));
  VersionVal = Etykieta(PanelAutor, "VersionVal", QString::fromStdString(wersja.WersjaPliku));
  Copyright = Etykieta(PanelAutor, "Copyright", Q("Prawa autorskie:"));
  CopyrightVal = Etykieta(PanelAutor, "CopyrightVal", prawa_);
  Comments = Etykieta(PanelAutor, "Comments", Q("Program do obliczeń podpór dla rurociągów i kanałów."));
  Comments->setWordWrap(true);
  for (QLabel* l : {VersionVal, CopyrightVal}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }

  BitBtnOK = new QPushButton(Q("Zamknij"), this);
  BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
  BitBtnOK->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  BitBtnOK->setMinimumWidth(100);
  BitBtnOK->setDefault(true);
  PodpowiedzKontrolki(BitBtnOK, Q("Zamknięcie okienka."));
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* siatka = new QGridLayout(PanelAutor);
  siatka->setContentsMargins(12, 10, 12, 10);
  siatka->setHorizontalSpacing(10);
  siatka->setVerticalSpacing(4);
  // The logo spans the three text rows in column 0, kept at the top.
  siatka->addWidget(ProgramIcon, 0, 0, 3, 1, Qt::AlignTop);
  siatka->addWidget(Version, 0, 1);
  siatka->addWidget(VersionVal, 0, 2);
  siatka->addWidget(Copyright, 1, 1);
  siatka->addWidget(CopyrightVal, 1, 2);
  siatka->addWidget(Comments, 2, 1, 1, 2);
  // Column 2 (the values) takes the spare width, and row 2 (the description) takes the spare
  // height.
  siatka->setColumnStretch(2, 1);
  siatka->setRowStretch(2, 1);

  auto* dol = new QHBoxLayout;
  dol->addStretch();
  dol->addWidget(BitBtnOK);
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(8, 8, 8, 8);
  uklad->setSpacing(8);
  uklad->addWidget(PanelAutor, 1);
  uklad->addLayout(dol);

  // The size is fixed to the constants whatever the layout would ask for.
  setFixedSize(kSzerokosc, kWysokosc);
}

// Sources are tried in order: the picture file, then the application's window icon, then the
// style's information icon. Each later one is used only when the one before yields a null pixmap
// or icon.
QPixmap TAutorOkno::Logo() const {
  // The installation keeps the program's pictures beside the executable.
  QPixmap p(QCoreApplication::applicationDirPath() + QStringLiteral("/pictures/travo-48.png"));
  if (!p.isNull()) return p;
  const QIcon ikona = QApplication::windowIcon();
  if (!ikona.isNull()) return ikona.pixmap(kBokLogo, kBokLogo);
  return style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kBokLogo, kBokLogo);
}

// The address is appended to "mailto:" as given to the constructor. The return value of openUrl is
// ignored.
void TAutorOkno::NapiszDoAutora() {
  QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + adres_));
}

void TAutorOkno::PrzywrocPrawaAutorskie() {
  CopyrightVal->setText(prawa_);
}

// Only PanelAutor's events are handled here; every other object's events go to QDialog. The press
// is swallowed and the action waits for the release. Releases of any button but the left one are
// swallowed with no action.
bool TAutorOkno::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt != PanelAutor) return QDialog::eventFilter(obiekt, zdarzenie);
  if (zdarzenie->type() == QEvent::MouseButtonPress) return true;
  if (zdarzenie->type() != QEvent::MouseButtonRelease) return false;
  const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
  if (mysz->button() != Qt::LeftButton) return true;
  const QPoint p = mysz->position().toPoint();
  // A click on the panel itself or on the logo; the texts do nothing.
  const QWidget* cel = PanelAutor->childAt(p);
  // The rect() test drops a release after dragging out of the panel. childAt names a text label
  // when the release is over one, so only bare panel or the logo mails.
  if (PanelAutor->rect().contains(p) && (cel == nullptr || cel == ProgramIcon)) NapiszDoAutora();
  return true;
}

// The rights holder is restored on every showing. The dialog is then centred. Example: an
// available area of 1920 × 1040 has its centre at (959, 519), and a 499 × 154 rect has its centre
// at (249, 76), so the dialog moves to (710, 443).
void TAutorOkno::showEvent(QShowEvent* e) {
  PrzywrocPrawaAutorskie();
  if (const QScreen* ekran = screen()) move(ekran->availableGeometry().center() - rect().center());
  QDialog::showEvent(e);
}

}  // namespace travo
