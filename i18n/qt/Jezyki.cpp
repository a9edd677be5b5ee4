// The language dialog TFormWyborJezyka.
#include "i18n/qt/Jezyki.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "app/settings/KoloryKoszulki.h"
#include "app/settings/Ustawienia.h"
#include "i18n/Jezyk.h"
#include "i18n/Lokalizacje.h"
#include "i18n/qt/PodpowiedzKontrolki.h"
#include "i18n/qt/RaportJezykow.h"

namespace travo {

namespace {

std::unique_ptr<QSettings> Magazyn(const QString& plik) {
  if (plik.isEmpty()) return std::make_unique<QSettings>("Torven", "Travo");
  return std::make_unique<QSettings>(plik, QSettings::IniFormat);
}

// A stored language file name, reduced to its file-name part.
std::string NazwaPlikuJezyka(const std::string& zapisana) {
  // Cuts at the last slash or backslash, so "dir\\sub/plik.abc" gives "plik.abc"; a name without a
  // separator comes back unchanged, and one that ends in a separator gives the empty text.
  const auto p = zapisana.find_last_of("/\\");
  return p == std::string::npos ? zapisana : zapisana.substr(p + 1);
}

// A fixed-pitch font keeps the report's columns under the "EXT  ID  LCID  NAME" heading aligned;
// the monospace style hint lets Qt fall back to another fixed-pitch face when the named one is
// absent.
QFont CzcionkaRaportu() {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  f.setPixelSize(11);
  return f;
}

}  // namespace

// Builds the controls and their layout and connects the signals before it reads the stored choice.
// The palette starts as the application's palette until UstawKoszulke replaces it.
TFormWyborJezyka::TFormWyborJezyka(TJezyk& jezyk, QString katalogProgramu, QWidget* rodzic,
                                   QString plikUstawien)
    : QDialog(rodzic),
      jezyk_(jezyk),
      katalog_(std::move(katalogProgramu)),
      plikUstawien_(std::move(plikUstawien)),
      paletaSystemowa_(QApplication::palette()) {
  setObjectName(QStringLiteral("FormWyborJezyka"));
  setWindowTitle(QStringLiteral("TORVEN KALDEXION WYBÓR JĘZYKA"));
  NadajPodpowiedz(this, QStringLiteral("Ustawienie wersji językowej programu."));
  setMinimumSize(434, 319);
  resize(434, 442);

  LabelWersjaJezykowa = new QLabel(QStringLiteral("Wersja językowa:"), this);
  LabelWersjaJezykowa->setObjectName(QStringLiteral("LabelWersjaJezykowa"));
  ComboBoxJezyk = new QComboBox(this);
  ComboBoxJezyk->setObjectName(QStringLiteral("ComboBoxJezyk"));
  ComboBoxJezyk->setEditable(false);
  NadajPodpowiedz(ComboBoxJezyk,
                  QStringLiteral("Wybór jednego z dostępnych języków dostarczonych z programem."));
  LabelWersjaJezykowa->setBuddy(ComboBoxJezyk);
  CheckBoxJezykSystemuOperacyjnego =
      new QCheckBox(QStringLiteral("Język zgodny z systemem operacyjnym"), this);
  CheckBoxJezykSystemuOperacyjnego->setObjectName(QStringLiteral("CheckBoxJezykSystemuOperacyjnego"));
  // This checked state is the default that the settings read keeps when the store holds no value
  // of its own.
  CheckBoxJezykSystemuOperacyjnego->setChecked(true);
  NadajPodpowiedz(CheckBoxJezykSystemuOperacyjnego, QStringLiteral("Automatyczny wybór języka."));
  LabelInfoJezykowe = new QLabel(QStringLiteral("Informacje o językach systemu operacyjnego:"), this);
  LabelInfoJezykowe->setObjectName(QStringLiteral("LabelInfoJezykowe"));
  RichEditJezyki = new QTextEdit(this);
  RichEditJezyki->setObjectName(QStringLiteral("RichEditJezyki"));
  RichEditJezyki->setReadOnly(true);
  RichEditJezyki->setAcceptRichText(false);
  RichEditJezyki->setLineWrapMode(QTextEdit::NoWrap);
  RichEditJezyki->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEditJezyki->setFont(CzcionkaRaportu());
  NadajPodpowiedz(RichEditJezyki,
                  QStringLiteral("Informacje o językach zaczerpnięte z systemu operacyjnego."));
  BitBtnOK = new QPushButton(QStringLiteral("OK"), this);
  BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
  // The default button, so Enter confirms.
  BitBtnOK->setDefault(true);
  NadajPodpowiedz(BitBtnOK, QStringLiteral("Zatwierdzenie zmian."));
  BitBtn1Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  BitBtn1Anuluj->setObjectName(QStringLiteral("BitBtn1Anuluj"));
  NadajPodpowiedz(BitBtn1Anuluj, QStringLiteral("Zrezygnuj ze zmian."));

  auto* wybor = new QHBoxLayout;
  wybor->addWidget(LabelWersjaJezykowa);
  wybor->addWidget(ComboBoxJezyk, 1);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch(1);
  przyciski->addWidget(BitBtnOK);
  przyciski->addWidget(BitBtn1Anuluj);
  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(wybor);
  uklad->addWidget(CheckBoxJezykSystemuOperacyjnego);
  uklad->addWidget(LabelInfoJezykowe);
  uklad->addWidget(RichEditJezyki, 1);
  uklad->addLayout(przyciski);

  // While the list is refilled, this signal can fire from clear() and addItem();
  // ComboBoxJezykChange ignores it until gotowe_ is set and the index lies inside tabOpisow_.
  connect(ComboBoxJezyk, &QComboBox::currentIndexChanged, this, &TFormWyborJezyka::ComboBoxJezykChange);
  connect(CheckBoxJezykSystemuOperacyjnego, &QCheckBox::toggled, this,
          &TFormWyborJezyka::CheckBoxJezykSystemuOperacyjnegoClick);
  connect(BitBtnOK, &QPushButton::clicked, this, &TFormWyborJezyka::BitBtnOKClick);
  // Goes through the overridden reject, so Anuluj restores the opening state exactly as Esc and
  // the close box do.
  connect(BitBtn1Anuluj, &QPushButton::clicked, this, &TFormWyborJezyka::reject);

  // FormCreate: the stored choice; a missing or unreadable store keeps the defaults.
  TUstawieniaJezyka u{jezyk_.PlikJezyka, CheckBoxJezykSystemuOperacyjnego->isChecked()};
  // The temporary store lives until the end of this statement, so it is read and released here.
  WczytajUstawieniaJezyka(*Magazyn(plikUstawien_), u);
  jezyk_.PlikJezyka = NazwaPlikuJezyka(u.Slownik);
  // A change of state emits toggled, which runs CheckBoxJezykSystemuOperacyjnegoClick and enables
  // or disables the list to match.
  CheckBoxJezykSystemuOperacyjnego->setChecked(u.JezykWindows);
}

// After a cancel this writes the language file restored by reject, not the one that was last
// picked.
TFormWyborJezyka::~TFormWyborJezyka() {
  ZapiszUstawieniaJezyka(*Magazyn(plikUstawien_),
                         {jezyk_.PlikJezyka, CheckBoxJezykSystemuOperacyjnego->isChecked()});
}

void TFormWyborJezyka::UstawKoszulke(std::string nazwa, const QPalette& systemowa) {
  koszulka_ = std::move(nazwa);
  paletaSystemowa_ = systemowa;
  // A hidden dialog is not repainted; showEvent applies the colours at the next opening.
  if (isVisible()) UstawKolorRaportu();
}

void TFormWyborJezyka::showEvent(QShowEvent* zdarzenie) {
  QDialog::showEvent(zdarzenie);
  if (zdarzenie->spontaneous()) return;  // restored from the task bar: no new opening
  // Snapshot of the box and the language file at opening, which reject puts back.
  stanBoxAuto_ = CheckBoxJezykSystemuOperacyjnego->isChecked();
  plikPrzyOtwarciu_ = jezyk_.PlikJezyka;
  WypelnijListe();
  // Called directly, because setChecked with an unchanged value emits no toggled, and the enabled
  // state must still match the box.
  CheckBoxJezykSystemuOperacyjnegoClick();
  WypelnijRaport();
  UstawKolorRaportu();
}

void TFormWyborJezyka::WypelnijListe() {
  // Cleared so that the currentIndexChanged that clear() emits is ignored while tabOpisow_ is
  // stale.
  gotowe_ = false;
  ComboBoxJezyk->clear();
  NadajPodpowiedz(ComboBoxJezyk, QString::fromStdString(jezyk_.SkrotJezykaWindows + " " +
                                                        jezyk_.NazwaJezykaWindows + " (WIN)"));
  tabOpisow_.clear();
  for (const std::string& o : OpisyJezykow(katalog_.toStdString()))
    tabOpisow_.push_back(QString::fromStdString(o));
  // The system language is preselected; nothing changes before OK.
  wybranySkrot_.clear();
  int sel = 0;
  for (std::size_t i = 0; i < tabOpisow_.size(); ++i) {
    wybranySkrot_ = tabOpisow_[i].left(3).toStdString();
    if (wybranySkrot_ == jezyk_.SkrotJezykaWindows) {
      sel = static_cast<int>(i);
      break;
    }
  }
  gotowe_ = true;
  // mid(4) drops the three-letter abbreviation and its space, so the list shows only the
  // description.
  for (const QString& o : tabOpisow_) ComboBoxJezyk->addItem(o.mid(4));
  // An empty list has no index to set; wybranySkrot_ then stays empty, because it was cleared
  // above.
  if (ComboBoxJezyk->count() > 0) ComboBoxJezyk->setCurrentIndex(sel);
  ComboBoxJezykChange();
}

void TFormWyborJezyka::ComboBoxJezykChange() {
  const int i = ComboBoxJezyk->currentIndex();
  if (!gotowe_ || i < 0 || i >= static_cast<int>(tabOpisow_.size())) return;
  wybranySkrot_ = tabOpisow_[static_cast<std::size_t>(i)].left(3).toStdString();
}

void TFormWyborJezyka::CheckBoxJezykSystemuOperacyjnegoClick() {
  // A checked box means that the system language is followed, so the manual choice is disabled.
  const bool reczny = !CheckBoxJezykSystemuOperacyjnego->isChecked();
  LabelWersjaJezykowa->setEnabled(reczny);
  ComboBoxJezyk->setEnabled(reczny);
}

void TFormWyborJezyka::BitBtnOKClick() {
  jezyk_.TlumaczenieOczekuje = true;
  // The file name is built from the abbreviation, for example "TORVENL." + "ENG". With the box
  // checked this is the preselected system entry, because the list could not be changed.
  jezyk_.PlikJezyka = std::string(kPrzedrostekSlownika) + wybranySkrot_;
  // The choice is stored at OK; the destructor writes the same values again.
  ZapiszUstawieniaJezyka(*Magazyn(plikUstawien_),
                         {jezyk_.PlikJezyka, CheckBoxJezykSystemuOperacyjnego->isChecked()});
  emit Zatwierdzono(QString::fromStdString(wybranySkrot_));
  accept();
}

void TFormWyborJezyka::reject() {
  // The language and the box active when the dialog opened; nothing is stored.
  CheckBoxJezykSystemuOperacyjnego->setChecked(stanBoxAuto_);
  jezyk_.PlikJezyka = plikPrzyOtwarciu_;
  QDialog::reject();
}

void TFormWyborJezyka::WypelnijRaport() {
  RichEditJezyki->clear();
  QString tekst;
  for (const std::string& linia : RaportJezykow(NazwaLokalizacjiSystemu())) {
    tekst += QString::fromStdString(linia);
    tekst += QLatin1Char('\n');
  }
  // Drops the final line break; on an empty report chop does nothing.
  tekst.chop(1);
  RichEditJezyki->setPlainText(tekst);
}

void TFormWyborJezyka::UstawKolorRaportu() {
  const TKolorySkorki k = KoloryKoszulki(koszulka_, paletaSystemowa_);
  QPalette p = RichEditJezyki->palette();
  // Both the active and the inactive groups are set, so the colours stay when the dialog loses
  // focus.
  for (const auto grupa : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(grupa, QPalette::Text, k.TekstOpisow);
    p.setColor(grupa, QPalette::Base, k.TloOpisow);
  }
  RichEditJezyki->setPalette(p);
  // A QTextEdit paints on its viewport, so that widget is the one repainted.
  RichEditJezyki->viewport()->update();
}

}  // namespace travo
