// The toolkit's own texts (the buttons of message boxes, the file and print
// dialogs) in the program's language, from the translations Qt ships.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <string_view>
#include <vector>

namespace travo {

class TTlumaczeniaQt {
 public:
  // `katalog`: where the toolkit's .qm files lie (default: Qt's own translations folder).
  explicit TTlumaczeniaQt(QString katalog = {});
  ~TTlumaczeniaQt();
  TTlumaczeniaQt(const TTlumaczeniaQt&) = delete;
  TTlumaczeniaQt& operator=(const TTlumaczeniaQt&) = delete;

  // Installs the toolkit's translations for the language of a language file's
  // extension (".PLK" → Polish) in place of the previous ones. False when Qt
  // has none for it: the toolkit then speaks its own English.
  bool Ustaw(std::string_view rozszerzenieJezyka);

  // ISO code of the language installed, empty for none.
  const QString& Jezyk() const { return jezyk_; }

 private:
  void Usun();

  QString katalog_;
  QString jezyk_;
  std::vector<std::unique_ptr<QTranslator>> tlumacze_;
};

}  // namespace travo
