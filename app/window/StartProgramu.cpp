// Creation of the program's windows in their order and the idle re-translation.
#include "app/window/StartProgramu.h"

#include <QMessageBox>
#include <QTabWidget>

#include "app/cycle/ArgumentEcha.h"
#include "app/settings/KoloryKoszulki.h"
#include "app/window/Kontrolki.h"
#include "app/window/TFormMain.h"
#include "app/window/TFormRoboczy.h"
#include "app/window/TPasekTekstowy.h"
#include "files/KatalogUzytkownika.h"
#include "i18n/Lokalizacje.h"
#include "i18n/PlikBrakujacych.h"
#include "i18n/qt/Jezyki.h"
#include "i18n/qt/TBezczynnosc.h"
#include "i18n/qt/TlumaczenieOkien.h"
#include "windows/okna/Autor.h"
#include "windows/okna/KontaktAutora.h"
#include "windows/okna/WersjaExe.h"
#include "windows/okna/WyswietlaniePomocy.h"

namespace travo {

TProgram::TProgram(TParametryStartu parametry) {
  const std::string& katalog = parametry.KatalogProgramu;
  Jezyk.UstawStartowo(katalog + "/travo", NazwaLokalizacjiSystemu());
  // Texts an installed, read-only language file lacks are collected per user.
  Jezyk.KatalogUzytkownika = KatalogSlownikowUzytkownika(KatalogDanychUzytkownika());
  // The program's texts are Polish until a language file is loaded; so are the toolkit's.
  tlumaczeniaQt_.Ustaw(Jezyk.RozszerzenieJezyka);

  // The windows are built under "Diamond"; a missing theme is reported and
  // the system look stays.
  TKolorySkorki kolory;
  std::string blad;
  if (!Koszulki.UstawKoszulke(std::string(kKoszulkaDiamond), kolory, blad)) {
    if (parametry.Komunikat) {
      parametry.Komunikat(Q(blad));
    } else {
      QMessageBox::warning(nullptr, Q(kTytulOkna), Q(blad));
    }
  }

  TSrodowiskoOkna srodowisko;
  srodowisko.KatalogProgramu = katalog;
  srodowisko.EchoObliczen = EchoZArgumentow(parametry.Argumenty);
  srodowisko.Koszulki = &Koszulki;
  srodowisko.Komunikat = parametry.Komunikat;
  srodowisko.Zasobnik = &Zasobnik;
  FormMain = std::make_unique<TFormMain>(std::move(srodowisko));
  if (FormMain->ZakonczonoProgram()) return;

  FormPomoc = std::make_unique<TFormPomoc>(Jezyk);
  FormWyborJezyka =
      std::make_unique<TFormWyborJezyka>(Jezyk, Q(katalog), nullptr, parametry.PlikUstawienJezyka);
  AutorOkno = std::make_unique<TAutorOkno>(WersjaProgramu(), AdresKontaktowy());
  FormRoboczy = std::make_unique<TFormRoboczy>(Zasobnik);
  // Only the main window ends the program when it closes.
  for (QWidget* w : std::initializer_list<QWidget*>{FormPomoc.get(), FormWyborJezyka.get(), AutorOkno.get()})
    w->setAttribute(Qt::WA_QuitOnClose, false);

  Polecenia = new TPoleceniaOkna(*FormMain, Zasobnik, std::move(parametry.Dialogi));
  Polecenia->FormPomoc = FormPomoc.get();
  Polecenia->FormWyborJezyka = FormWyborJezyka.get();
  Polecenia->AutorOkno = AutorOkno.get();
  Polecenia->FormRoboczy = FormRoboczy.get();
  // The language dialog writes its locale report in the skin's colours.
  Polecenia->PoZmianieKoszulki = [this](const std::string& nazwa) {
    FormWyborJezyka->UstawKoszulke(nazwa, Koszulki.PaletaSystemowa());
  };
  Polecenia->PoZmianieKoszulki(FormMain->AktywnaKoszulka());
  QObject::connect(FormWyborJezyka.get(), &TFormWyborJezyka::Zatwierdzono, FormMain.get(),
                   [this] { FormMain->PageControl->setCurrentIndex(kStronaModelu); });

  Tlumaczenie = std::make_unique<TTlumaczenieOkien>(Jezyk, Zasobnik, katalog);
  Tlumaczenie->DodajOkno(FormMain.get());
  // The rights holder is never translated.
  Tlumaczenie->DodajOkno(AutorOkno.get(), {QStringLiteral("CopyrightVal")});
  Tlumaczenie->DodajOkno(FormWyborJezyka.get());
  Tlumaczenie->DodajOkno(FormPomoc.get());
  Tlumaczenie->PoTlumaczeniu = [this] { PoTlumaczeniu(); };
  bezczynnosc_ = std::make_unique<TBezczynnosc>([this] { ApplicationEvents1Idle(); });
}

TProgram::~TProgram() {
  bezczynnosc_.reset();
  Tlumaczenie.reset();
}

bool TProgram::Zakonczono() const {
  return FormMain == nullptr || FormMain->ZakonczonoProgram();
}

void TProgram::ApplicationEvents1Idle() {
  if (Tlumaczenie) Tlumaczenie->PrzyBezczynnosci();
}

void TProgram::PoTlumaczeniu() {
  tlumaczeniaQt_.Ustaw(Jezyk.RozszerzenieJezyka);
  // The menu strip's hit test follows the translated text.
  FormMain->NapisMenu = Q(Tlumaczenie->NapisMenu());
  FormMain->StatusBarMenu->UstawTekst(FormMain->NapisMenu);
  if (Polecenia) Polecenia->UstawMnemoniki();
  if (FormRoboczy) FormRoboczy->Odswiez();
  // The note is composed from the catalogue: write it again in the new language.
  FormMain->Aktualizacja();
}

}  // namespace travo
