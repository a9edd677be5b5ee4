// The dialog of the deflection limit.
#include "app/window/DialogGranicyUgiecia.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "analysis/OpcjeObliczen.h"

namespace travo {

// The dialog lives on the stack and runs modally through exec(); the spin box, the buttons and the
// layout are its children, so they go with it when the function returns.
bool ZapytajOGraniceUgiecia(QWidget* rodzic, const QString& tytul, const QString& etykieta, int& x) {
  QDialog okno(rodzic);
  okno.setObjectName(QStringLiteral("FormGranicaUgiecia"));
  okno.setWindowTitle(tytul);
  auto* pole = new QSpinBox(&okno);
  pole->setObjectName(QStringLiteral("SpinEditGranicaUgiecia"));
  // The range is set before the value, so a starting `x` outside it is clamped by setValue. For
  // example, 50 is shown as kMinGranicaUgiecia, and on OK that clamped value is what `x` receives.
  pole->setRange(kMinGranicaUgiecia, kMaxGranicaUgiecia);
  pole->setPrefix(QStringLiteral("l/"));
  pole->setValue(x);
  auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &okno);
  QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
  QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
  auto* uklad = new QFormLayout(&okno);
  uklad->addRow(new QLabel(etykieta, &okno), pole);
  uklad->addRow(przyciski);
  // With the number selected, the first key typed replaces it instead of adding to it.
  pole->selectAll();
  // A cancel or a closed window returns here, before `x` is touched.
  if (okno.exec() != QDialog::Accepted) return false;
  x = pole->value();
  return true;
}

}  // namespace travo
