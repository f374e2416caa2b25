#pragma once
// The toolkit's own texts (context menus, file dialogs, standard buttons) in Spanish,
// whatever the system's locale: the program speaks Spanish.

class QCoreApplication;
class QTranslator;

// Loads the toolkit's Spanish translation from the translations path the toolkit reports
// and installs it in app, which owns it (deleting it uninstalls it). Without the file
// nothing changes and the result is null.
QTranslator* LoadToolkitTranslation(QCoreApplication& app);
