<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>TCommandLine</name>
    <message>
        <source>Visor de fichas de naves para el juego de estrategia Zendra 3.5: lee los cinco
archivos de datos del juego y muestra, para cada raza, una ficha en la que sus
cascos se equipan con motores, cañones y sistemas de torpedos. Se ejecuta una
instancia por usuario; un segundo arranque termina enseguida. La configuración se
guarda en brennic.ini.</source>
        <translation>Ship-fitting viewer for the strategy game Zendra 3.5: reads the game&apos;s five
data files and shows, for each race, a ship sheet on which its hulls are fitted
with engines, beams and torpedo systems. One instance runs per user; a second
start ends at once. Settings are kept in brennic.ini.</translation>
    </message>
    <message>
        <source>
Las opciones propias del toolkit (-platform, -style, -reverse...) pasan a Qt.
Véase brennic20(1).
</source>
        <translation>
The toolkit&apos;s standard options (-platform, -style, -reverse...) are passed on to Qt.
See brennic20(1).
</translation>
    </message>
    <message>
        <source>Uso: %1 [opciones]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Muestra esta ayuda y termina.</source>
        <translation>Displays this help and exits.</translation>
    </message>
    <message>
        <source>Muestra la versión y termina.</source>
        <translation>Displays the version and exits.</translation>
    </message>
    <message>
        <source>Argumento inesperado &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>TDesignImport</name>
    <message>
        <source>no se pueden leer las cuentas</source>
        <translation>the counts cannot be read</translation>
    </message>
    <message>
        <source>No se ha añadido ningún diseño: la biblioteca no admite cambios.</source>
        <translation>No design was added: the library cannot be changed.</translation>
    </message>
    <message>
        <source>Diseños añadidos: %1.</source>
        <translation>Designs added: %1.</translation>
    </message>
    <message>
        <source> De ellos, %1 con piezas que faltan en los datos cargados: se muestran en gris.</source>
        <translation> Of these, %1 with parts missing from the loaded data: they are shown in grey.</translation>
    </message>
    <message>
        <source>Con otro nombre, porque el suyo ya se usaba: %1.</source>
        <translation>Under another name, because theirs was taken: %1.</translation>
    </message>
    <message>
        <source>Ya estaban en la biblioteca: %1.</source>
        <translation>Already in the library: %1.</translation>
    </message>
    <message>
        <source>Rechazados: %1.</source>
        <translation>Refused: %1.</translation>
    </message>
    <message>
        <source>El archivo de diseños:</source>
        <translation>The designs file:</translation>
    </message>
</context>
<context>
    <name>TFBrennic20</name>
    <message>
        <source>&amp;Motores</source>
        <translation>&amp;Engines</translation>
    </message>
    <message>
        <source>&amp;Cañones</source>
        <translation>&amp;Beams</translation>
    </message>
    <message>
        <source>&amp;Torpedos</source>
        <translation>&amp;Torpedoes</translation>
    </message>
    <message>
        <source>&amp;Cazas</source>
        <translation>&amp;Fighters</translation>
    </message>
    <message>
        <source>&amp;Automático</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>No hallé los archivos *.DAT en <byte value="xd"/>
%1<byte value="xd"/>
Seleccione un nuevo directorio con la opción del menú<byte value="xd"/>
Archivo/Nueva Lista</source>
        <translation>Could not find the *.DAT files in <byte value="xd"/>
%1<byte value="xd"/>
Choose a new directory with the menu item<byte value="xd"/>
File/New List</translation>
    </message>
    <message>
        <source>No hay una lista seleccionada.<byte value="xd"/>
Seleccione una con Archivo/Nueva Lista<byte value="xd"/>
</source>
        <translation>No list is selected.<byte value="xd"/>
Choose one with File/New List<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Archivos *.DAT no encontrados.<byte value="xd"/>
Seleccione un nuevo juego de archivos en<byte value="xd"/>
Archivo/Nueva Lista<byte value="xd"/>
</source>
        <translation>*.DAT files not found.<byte value="xd"/>
Choose a new set of files with<byte value="xd"/>
File/New List<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nueva Lista</source>
        <translation>&amp;New List</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Razas</source>
        <translation>&amp;Races</translation>
    </message>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Mostrar Fondo</source>
        <translation>Show Background</translation>
    </message>
    <message>
        <source>Ocultar Fondo</source>
        <translation>Hide Background</translation>
    </message>
    <message>
        <source>Ver...</source>
        <translation>View...</translation>
    </message>
    <message>
        <source>&amp;BitMaps</source>
        <translation>&amp;BitMaps</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Diseños</source>
        <translation>&amp;Designs</translation>
    </message>
    <message>
        <source>Biblioteca de diseños...</source>
        <translation>Design Library...</translation>
    </message>
    <message>
        <source>Plan de construcción...</source>
        <translation>Build Plan...</translation>
    </message>
    <message>
        <source>Importar diseños...</source>
        <translation>Import Designs...</translation>
    </message>
    <message>
        <source>Exportar diseños...</source>
        <translation>Export Designs...</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Acerca de Brennic 2.0...</source>
        <translation>About Brennic 2.0...</translation>
    </message>
    <message>
        <source>Acerca de Qt...</source>
        <translation>About Qt...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>List Files (*.DAT *.BMP)</source>
        <translation>List Files (*.DAT *.BMP)</translation>
    </message>
    <message>
        <source>(ninguno cargado)</source>
        <translation>(none loaded)</translation>
    </message>
    <message>
        <source>Acerca de Brennic 2.0</source>
        <translation>About Brennic 2.0</translation>
    </message>
    <message>
        <source>Brennic %1: fichas de naves para Zendra 3.5.
Licencia MIT (Expat).

Datos en uso: %2
Configuración: %3
Diseños: %4</source>
        <translation>Brennic %1: ship sheets for Zendra 3.5.
MIT (Expat) license.

Data in use: %2
Settings: %3
Designs: %4</translation>
    </message>
    <message>
        <source>Los diseños de esta sesión no se han podido guardar en %1 y se perderán al salir. ¿Exportarlos a un archivo antes?</source>
        <translation>The designs of this session could not be saved to %1 and will be lost on exit. Export them to a file first?</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Exportar...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>&amp;Salir sin guardar</source>
        <translation>E&amp;xit without saving</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TFitReader</name>
    <message>
        <source>falta el nombre del motor</source>
        <translation>the engine&apos;s name is missing</translation>
    </message>
    <message>
        <source>los datos no tienen el motor «%1»</source>
        <translation>the data has no engine “%1”</translation>
    </message>
    <message>
        <source>falta el nombre del cañón</source>
        <translation>the beam&apos;s name is missing</translation>
    </message>
    <message>
        <source>los datos no tienen el cañón «%1»</source>
        <translation>the data has no beam “%1”</translation>
    </message>
    <message>
        <source>falta el nombre del torpedo</source>
        <translation>the torpedo&apos;s name is missing</translation>
    </message>
    <message>
        <source>los datos no tienen el torpedo «%1»</source>
        <translation>the data has no torpedo “%1”</translation>
    </message>
    <message>
        <source>no se puede leer el coste</source>
        <translation>the cost cannot be read</translation>
    </message>
    <message>
        <source>no se puede leer el nivel</source>
        <translation>the tech level cannot be read</translation>
    </message>
    <message>
        <source>no se puede leer el número</source>
        <translation>the number cannot be read</translation>
    </message>
    <message>
        <source>no se puede leer</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>no se puede leer la cantidad</source>
        <translation>the amount cannot be read</translation>
    </message>
    <message>
        <source>falta la línea «%1»</source>
        <translation>the line “%1” is missing</translation>
    </message>
    <message>
        <source>línea repetida</source>
        <translation>repeated line</translation>
    </message>
    <message>
        <source>falta el número del registro («%1 1»)</source>
        <translation>the record number is missing (“%1 1”)</translation>
    </message>
    <message>
        <source>no se puede leer el nombre del motor</source>
        <translation>the engine&apos;s name cannot be read</translation>
    </message>
    <message>
        <source>el texto no es una ficha</source>
        <translation>the text is not a ship sheet</translation>
    </message>
    <message>
        <source>no empieza por el nombre de una raza</source>
        <translation>it does not start with a race&apos;s name</translation>
    </message>
    <message>
        <source>es una ficha de %1, no de %2</source>
        <translation>it is a sheet of %1, not of %2</translation>
    </message>
    <message>
        <source>falta el nombre del casco</source>
        <translation>the hull&apos;s name is missing</translation>
    </message>
    <message>
        <source>no hay datos cargados</source>
        <translation>no data is loaded</translation>
    </message>
    <message>
        <source>%1 no tiene el casco «%2»%3</source>
        <translation>%1 has no hull “%2”%3</translation>
    </message>
    <message>
        <source>el casco lleva %1 motores</source>
        <translation>the hull carries %1 engines</translation>
    </message>
    <message>
        <source>el casco no lleva cañones</source>
        <translation>the hull carries no beams</translation>
    </message>
    <message>
        <source>el casco admite de 0 a %1 cañones</source>
        <translation>the hull takes 0 to %1 beams</translation>
    </message>
    <message>
        <source>el casco no lleva hangares</source>
        <translation>the hull has no fighter bays</translation>
    </message>
    <message>
        <source>el casco no lleva lanzadores</source>
        <translation>the hull has no torpedo launchers</translation>
    </message>
    <message>
        <source>el casco tiene %1 hangares</source>
        <translation>the hull has %1 fighter bays</translation>
    </message>
    <message>
        <source>el casco admite de 0 a %1 lanzadores</source>
        <translation>the hull takes 0 to %1 torpedo launchers</translation>
    </message>
    <message>
        <source>el casco no lleva cazas</source>
        <translation>the hull carries no fighters</translation>
    </message>
    <message>
        <source>el casco no lleva torpedos</source>
        <translation>the hull carries no torpedoes</translation>
    </message>
    <message>
        <source>sin lanzadores no se llevan torpedos</source>
        <translation>without launchers no torpedoes are carried</translation>
    </message>
    <message>
        <source>%1: el casco admite de 0 a %2</source>
        <translation>%1: the hull takes 0 to %2</translation>
    </message>
    <message>
        <source>%1 Kt: el casco admite %2 Kt</source>
        <translation>%1 Kt: the hull takes %2 Kt</translation>
    </message>
    <message>
        <source>carga y munición suman %1 Kt: la bodega admite %2 Kt</source>
        <translation>cargo and ordnance come to %1 Kt: the hold takes %2 Kt</translation>
    </message>
    <message>
        <source>Línea %1 («%2»): %3</source>
        <translation>Line %1 (“%2”): %3</translation>
    </message>
</context>
</TS>
