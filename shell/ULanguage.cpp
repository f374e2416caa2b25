/*
 * Turns the language choice kept in brennic.ini into a text language, a default locale and
 * installed translators. ApplyLanguage always clears first. ClearLanguage removes and deletes both
 * translators held in the Installed() slots and falls back to the Spanish source texts and the
 * system locale. ApplyLanguage then sets the new text language and locale and loads that
 * language's translators: English only the program's, Spanish the program's plural file and the
 * toolkit's through TToolkitTranslator. Remove nulls each slot it empties, so a second
 * ClearLanguage does nothing.
 */
#include "ULanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "UIniFile.h"
#include "translations/UTranslations.h"

namespace {

// The toolkit's translation but for the key names, so that the menus show their
// shortcuts as "Ctrl+F1" as the design has them.
class TToolkitTranslator final : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    // An empty result leaves the source text in place, so the whole QShortcut context stays
    // untranslated.
    if (qstrcmp(context, "QShortcut") == 0) return {};
    return QTranslator::translate(context, sourceText, disambiguation, n);
  }
};

// The slots Remove clears; program is filled for either language, toolkit only for Spanish.
struct TInstalled {
  QTranslator* program = nullptr;
  QTranslator* toolkit = nullptr;
};

TInstalled& Installed() {
  static TInstalled installed;
  return installed;
}

void Remove(QTranslator*& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = nullptr;
}

// Loads and installs a translation; false (and nothing installed) when it is missing.
template <typename Translator>
bool Install(QTranslator*& slot, const QString& file, const QString& directory = QString()) {
  // Parented to the application, so a translator still installed goes when the application does.
  auto* translator = new Translator(QCoreApplication::instance());
  // One that loads but is refused on install is deleted as well; the slot then keeps its old
  // value, which is null after ClearLanguage.
  if (!translator->load(file, directory) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  slot = translator;
  return true;
}

}  // namespace

QString LanguageChoiceValue(TLanguageChoice choice) {
  switch (choice) {
    case TLanguageChoice::Spanish:
      return QStringLiteral("es");
    case TLanguageChoice::English:
      return QStringLiteral("en");
    case TLanguageChoice::Automatic:
      break;
  }
  return QStringLiteral("auto");
}

TLanguageChoice LanguageChoiceOf(const QString& value) {
  // Case and surrounding blanks are ignored: " ES " gives Spanish, while "auto", an empty value or
  // "fr" give Automatic.
  const QString code = value.trimmed().toLower();
  if (code == QLatin1String("es")) return TLanguageChoice::Spanish;
  if (code == QLatin1String("en")) return TLanguageChoice::English;
  return TLanguageChoice::Automatic;
}

TLanguage DesktopLanguage(const QLocale& desktop) {
  // The C and POSIX locales read as QLocale::C.
  const QLocale::Language language = desktop.language();
  return language == QLocale::Spanish || language == QLocale::C ? TLanguage::Spanish
                                                                : TLanguage::English;
}

TLanguage LanguageOf(TLanguageChoice choice, const QLocale& desktop) {
  switch (choice) {
    case TLanguageChoice::Spanish:
      return TLanguage::Spanish;
    case TLanguageChoice::English:
      return TLanguage::English;
    case TLanguageChoice::Automatic:
      break;
  }
  return DesktopLanguage(desktop);
}

QLocale LanguageLocale(TLanguage language, const QLocale& desktop) {
  const QLocale::Language wanted =
      language == TLanguage::English ? QLocale::English : QLocale::Spanish;
  // An es_MX desktop keeps es_MX for Spanish, so its country's dates; asking for English there
  // gives plain QLocale(English).
  QLocale locale = desktop.language() == wanted ? desktop : QLocale(wanted);
  // With this option 12345 prints as 12345, with no group separator.
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale;
}

void ClearLanguage() {
  // Each install and removal tells every window, which sets its texts again.
  Remove(Installed().program);
  Remove(Installed().toolkit);
  // The source texts are Spanish, so a cleared state shows them as written.
  SetTextLanguage(TLanguage::Spanish);
  QLocale::setDefault(QLocale::system());
}

TLanguage StartLanguage(const QString& iniFileName) {
  // A missing file, section or key reads as the empty default, which becomes Automatic and so the
  // desktop's language.
  return LanguageOf(
      LanguageChoiceOf(TIniFile(iniFileName).ReadString(kLanguageSection, kLanguageKey, {})));
}

bool ApplyLanguage(TLanguage language, const QLocale& desktop) {
  ClearLanguage();
  TInstalled& installed = Installed();
  SetTextLanguage(language);
  QLocale::setDefault(LanguageLocale(language, desktop));
  if (language == TLanguage::English) {
    // English's result is only whether its program file was installed; no toolkit translator is
    // tried, so that slot stays null.
    return Install<QTranslator>(installed.program, ProgramTranslationFile(QStringLiteral("en")));
  }
  // Spanish's own file gives only the plural forms of the texts that count.
  const bool plurals =
      Install<QTranslator>(installed.program, ProgramTranslationFile(QStringLiteral("es")));
  // The plural file is installed before this line, so a missing one does not skip the toolkit's;
  // the result is false if either is missing.
  return Install<TToolkitTranslator>(installed.toolkit, QStringLiteral("qtbase_es"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
         plurals;
}
