// The program's message box.
#include "windows/okna/PokazKomunikat.h"

#include <QApplication>
#include <QMessageBox>

namespace travo {

void PokazKomunikat(const QString& tekst, QWidget* rodzic) {
  // Texts composed for the system's message boxes break lines with a lone CR.
  QString t = tekst;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  QMessageBox okno(QMessageBox::NoIcon, QString::fromUtf8(kTytulKomunikatu), t, QMessageBox::Ok,
                   rodzic != nullptr ? rodzic : QApplication::activeWindow());
  okno.setTextFormat(Qt::PlainText);
  okno.setWindowModality(Qt::ApplicationModal);
  okno.exec();
}

}  // namespace travo
