<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>HullSpecials</name>
    <message>
        <source>Calienta planetas hasta los 50ºC</source>
        <translation>Heats planets to 50ºC</translation>
    </message>
    <message>
        <source>Rayo Tachyon (Anti-Cloak)</source>
        <translation>Tachyon Beam (Anti-Cloak)</translation>
    </message>
    <message>
        <source>Enfría planetas hasta los 50ºC</source>
        <translation>Cools planets to 50ºC</translation>
    </message>
    <message>
        <source>Bioscanner</source>
        <translation>Bioscanner</translation>
    </message>
    <message>
        <source>Generador de combustible</source>
        <translation>Fuel Generator</translation>
    </message>
    <message>
        <source>Cloak</source>
        <translation>Cloak</translation>
    </message>
    <message>
        <source>Gravitronic</source>
        <translation>Gravitronic</translation>
    </message>
    <message>
        <source>GLORY</source>
        <translation>GLORY</translation>
    </message>
    <message>
        <source>Casino</source>
        <translation>Casino</translation>
    </message>
    <message>
        <source>Hyperdrive</source>
        <translation>Hyperdrive</translation>
    </message>
    <message>
        <source>Chunnel</source>
        <translation>Chunnel</translation>
    </message>
    <message>
        <source>Calienta planets hasta los 100ºC</source>
        <translation>Heats planets to 100ºC</translation>
    </message>
    <message>
        <source>Asalto Imperial</source>
        <translation>Imperial Assault</translation>
    </message>
    <message>
        <source>Refinería (mineral -&gt; fuel)</source>
        <translation>Refinery (minerals -&gt; fuel)</translation>
    </message>
    <message>
        <source>Alquimia (supp. -&gt; mineral)</source>
        <translation>Alchemy (supplies -&gt; minerals)</translation>
    </message>
</context>
<context>
    <name>SaveWindowImage</name>
    <message>
        <source>Guardar imagen</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Imágenes PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>imagen.png</source>
        <translation>image.png</translation>
    </message>
    <message>
        <source>No se puede guardar la imagen en %1.</source>
        <translation>Cannot save the image to %1.</translation>
    </message>
</context>
<context>
    <name>SheetActions</name>
    <message>
        <source>Copiar ficha</source>
        <translation>Copy sheet</translation>
    </message>
    <message>
        <source>Tabla de cascos</source>
        <translation>Hull table</translation>
    </message>
    <message>
        <source>Pegar ficha</source>
        <translation>Paste sheet</translation>
    </message>
    <message>
        <source>Guardar diseño</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Guardar imagen...</source>
        <translation>Save image...</translation>
    </message>
    <message>
        <source>Alcance y armas</source>
        <translation>Range and weapons</translation>
    </message>
</context>
<context>
    <name>SheetDesign</name>
    <message>
        <source>no hay datos cargados</source>
        <translation>no data set is loaded</translation>
    </message>
    <message>
        <source>es un diseño de otra raza</source>
        <translation>it is a design of another race</translation>
    </message>
    <message>
        <source>No se puede pegar la ficha.<byte value="xd"/>
%1</source>
        <translation>Cannot paste the sheet.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Guardar diseño</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Nombre del diseño:</source>
        <translation>Design name:</translation>
    </message>
    <message>
        <source>Ya hay un diseño «%1». ¿Reemplazarlo?</source>
        <translation>There is already a design “%1”. Replace it?</translation>
    </message>
    <message>
        <source>Un diseño se guarda con un nombre: escríbalo.</source>
        <translation>A design is saved under a name: type one.</translation>
    </message>
    <message>
        <source>el texto no es una ficha ni un valor para la casilla</source>
        <translation>the text is neither a fit nor a value for the box</translation>
    </message>
    <message>
        <source>La ficha pegada era de %1.</source>
        <translation>The pasted fit belonged to %1.</translation>
    </message>
</context>
<context>
    <name>TCaption</name>
    <message>
        <source>Carga</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>MCs</source>
        <translation>MCs Needed</translation>
    </message>
    <message>
        <source>Molybdenium</source>
        <translation>Molybdenum</translation>
    </message>
    <message>
        <source>Masa Total</source>
        <translation>Total Mass</translation>
    </message>
    <message>
        <source>Fuel casco</source>
        <translation>Hull Fuel</translation>
    </message>
    <message>
        <source>Carga casco</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Fuel+Cargo</source>
        <translation>Fuel+Cargo</translation>
    </message>
    <message>
        <source>Misiones Especials</source>
        <translation>Specials</translation>
    </message>
    <message>
        <source>Tec Level</source>
        <translation>Tech Level</translation>
    </message>
    <message>
        <source>n.º</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Minas</source>
        <translation>Mines</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Creado</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Cambiado</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>Cuentas</source>
        <translation>Counts</translation>
    </message>
    <message>
        <source>cañones</source>
        <translation>beams</translation>
    </message>
    <message>
        <source>lanzadores</source>
        <translation>launchers</translation>
    </message>
    <message>
        <source>munición</source>
        <translation>ordnance</translation>
    </message>
    <message>
        <source>fuel</source>
        <translation>fuel</translation>
    </message>
    <message>
        <source>carga</source>
        <translation>cargo</translation>
    </message>
</context>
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
    <name>TDesign</name>
    <message>
        <source>no hay datos cargados</source>
        <translation>no data set loaded</translation>
    </message>
    <message>
        <source>falta el casco %1 (n.º %2)</source>
        <translation>missing hull %1 (No. %2)</translation>
    </message>
    <message>
        <source>falta el motor %1</source>
        <translation>missing engine %1</translation>
    </message>
    <message>
        <source>falta el cañón %1</source>
        <translation>missing beam %1</translation>
    </message>
    <message>
        <source>falta el torpedo %1</source>
        <translation>missing torpedo %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cañones: el casco admite %1</source>
        <translation>
            <numerusform>%n beam: the hull takes %1</numerusform>
            <numerusform>%n beams: the hull takes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lanzadores: el casco admite %1</source>
        <translation>
            <numerusform>%n launcher: the hull takes %1</numerusform>
            <numerusform>%n launchers: the hull takes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n torpedos o cazas: el casco admite %1</source>
        <translation>
            <numerusform>%n torpedo or fighter: the hull takes %1</numerusform>
            <numerusform>%n torpedoes or fighters: the hull takes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kt de fuel: el casco admite %1</source>
        <translation>
            <numerusform>%n Kt of fuel: the hull takes %1</numerusform>
            <numerusform>%n Kt of fuel: the hull takes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kt de carga: el casco admite %1</source>
        <translation>
            <numerusform>%n Kt of cargo: the hull takes %1</numerusform>
            <numerusform>%n Kt of cargo: the hull takes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kt de carga y munición: el casco admite %1</source>
        <translation>
            <numerusform>%n Kt of cargo and ordnance: the hull takes %1</numerusform>
            <numerusform>%n Kt of cargo and ordnance: the hull takes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n motores: el casco lleva %1</source>
        <translation>
            <numerusform>%n engine: the hull has %1</numerusform>
            <numerusform>%n engines: the hull has %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hangares: el casco tiene %1</source>
        <translation>
            <numerusform>%n fighter bay: the hull has %1</numerusform>
            <numerusform>%n fighter bays: the hull has %1</numerusform>
        </translation>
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
        <source>El archivo de diseños:</source>
        <translation>The designs file:</translation>
    </message>
    <message numerus="yes">
        <source>Diseños añadidos: %n.</source>
        <translation>
            <numerusform>Design added: %n.</numerusform>
            <numerusform>Designs added: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> De ellos, %n con piezas que faltan en los datos cargados: se muestran en gris.</source>
        <translation>
            <numerusform> Of these, %n with parts missing from the loaded data: it is shown in grey.</numerusform>
            <numerusform> Of these, %n with parts missing from the loaded data: they are shown in grey.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Con otro nombre, porque el suyo ya se usaba: %n.</source>
        <translation>
            <numerusform>Under another name, because its own was taken: %n.</numerusform>
            <numerusform>Under another name, because theirs was taken: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ya estaban en la biblioteca: %n.</source>
        <translation>
            <numerusform>Already in the library: %n.</numerusform>
            <numerusform>Already in the library: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rechazados: %n.</source>
        <translation>
            <numerusform>Refused: %n.</numerusform>
            <numerusform>Refused: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDesignStore</name>
    <message>
        <source>«%1» → «%2»</source>
        <translation>&quot;%1&quot; → &quot;%2&quot;</translation>
    </message>
    <message>
        <source>no tiene lista de diseños</source>
        <translation>it has no list of designs</translation>
    </message>
    <message>
        <source>no es JSON válido</source>
        <translation>it is not valid JSON</translation>
    </message>
    <message>
        <source>no es un archivo de diseños</source>
        <translation>it is not a designs file</translation>
    </message>
    <message>
        <source>sin versión</source>
        <translation>it has no version</translation>
    </message>
    <message>
        <source>el diseño %1 repite el nombre «%2»: se guarda como «%3»</source>
        <translation>design %1 repeats the name &quot;%2&quot;: it is kept as &quot;%3&quot;</translation>
    </message>
    <message>
        <source>El archivo de diseños %1 es de una versión más nueva del programa: no se guarda ningún cambio en él hasta que se actualice el programa.</source>
        <translation>The designs file %1 comes from a newer version of the program: no change is saved to it until the program is updated.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo de diseños %1. No se toca; los diseños de esta sesión solo se guardan en memoria.</source>
        <translation>Cannot read the designs file %1. It is left as it is; the designs of this session are only kept in memory.</translation>
    </message>
    <message>
        <source>El archivo de diseños %1 lo ha escrito una versión más nueva del programa. No se toca; los diseños de esta sesión solo se guardan en memoria.</source>
        <translation>The designs file %1 has been written by a newer version of the program. It is left as it is; the designs of this session are only kept in memory.</translation>
    </message>
    <message>
        <source>El archivo de diseños %1 ha cambiado, está dañado y no se puede apartar. No se toca; los diseños de esta sesión solo se guardan en memoria.</source>
        <translation>The designs file %1 has changed, is damaged and cannot be set aside. It is left as it is; the designs of this session are only kept in memory.</translation>
    </message>
    <message>
        <source>El archivo de diseños %1 ha cambiado desde que se leyó; sus diseños se han unido a los de esta sesión.</source>
        <translation>The designs file %1 has changed since it was read; its designs have been merged with those of this session.</translation>
    </message>
    <message>
        <source>Cambiados en los dos lados, se conservan ambos; los del archivo, con otro nombre: %1.</source>
        <translation>Changed on both sides, both are kept; those of the file under another name: %1.</translation>
    </message>
    <message>
        <source>Estaba dañado: se ha guardado aparte en %1.</source>
        <translation>It was damaged: it has been set aside as %1.</translation>
    </message>
    <message>
        <source>está vacío</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>el diseño %1 no es un objeto JSON válido</source>
        <translation>design %1 is not a valid JSON object</translation>
    </message>
    <message>
        <source>el diseño %1 no tiene un campo «%2» válido</source>
        <translation>design %1 has no valid “%2” field</translation>
    </message>
    <message>
        <source>el diseño %1, «%2», no tiene un campo «%3» válido</source>
        <translation>design %1, “%2”, has no valid “%3” field</translation>
    </message>
    <message>
        <source>El archivo de diseños estaba vacío; se ha guardado aparte en %1.</source>
        <translation>The designs file was empty; it has been set aside as %1.</translation>
    </message>
    <message>
        <source>No se pueden guardar los diseños en %1: %2. Los diseños de esta sesión se guardan en memoria; lo que ya estaba guardado no se pierde.</source>
        <translation>Cannot save the designs to %1: %2. The designs of this session are kept in memory; what was already saved is not lost.</translation>
    </message>
    <message>
        <source>Los diseños vuelven a estar a salvo en %1.</source>
        <translation>The designs are safe again in %1.</translation>
    </message>
    <message numerus="yes">
        <source>El archivo de diseños %1 es de una versión más nueva del programa (%2). Se muestran los %n diseños que esta versión puede leer, pero no se cambia nada hasta que se actualice el programa.</source>
        <translation>
            <numerusform>The designs file %1 comes from a newer version of the program (%2). The %n design this version can read is shown, but nothing is changed until the program is updated.</numerusform>
            <numerusform>The designs file %1 comes from a newer version of the program (%2). The %n designs this version can read are shown, but nothing is changed until the program is updated.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>El archivo de diseños %1 estaba dañado (%2) y no se puede apartar. No se toca; se muestran los %n diseños que se pudieron leer y los diseños de esta sesión solo se guardan en memoria.</source>
        <translation>
            <numerusform>The designs file %1 was damaged (%2) and cannot be set aside. It is left as it is; the %n design that could be read is shown, and the designs of this session are only kept in memory.</numerusform>
            <numerusform>The designs file %1 was damaged (%2) and cannot be set aside. It is left as it is; the %n designs that could be read are shown, and the designs of this session are only kept in memory.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>El archivo de diseños estaba dañado (%1). Se conservan los %n diseños que se pudieron leer; el archivo dañado se ha guardado aparte en %2.</source>
        <translation>
            <numerusform>The designs file was damaged (%1). The %n design that could be read is kept; the damaged file has been set aside as %2.</numerusform>
            <numerusform>The designs file was damaged (%1). The %n designs that could be read are kept; the damaged file has been set aside as %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>acaba a medias tras %n diseños</source>
        <translation>
            <numerusform>it breaks off after %n design</numerusform>
            <numerusform>it breaks off after %n designs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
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
Select a new directory with the menu item<byte value="xd"/>
File/New List</translation>
    </message>
    <message>
        <source>No hay una lista seleccionada.<byte value="xd"/>
Seleccione una con Archivo/Nueva Lista<byte value="xd"/>
</source>
        <translation>No list is selected.<byte value="xd"/>
Select one with File/New List<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Archivos *.DAT no encontrados.<byte value="xd"/>
Seleccione un nuevo juego de archivos en<byte value="xd"/>
Archivo/Nueva Lista<byte value="xd"/>
</source>
        <translation>*.DAT files not found.<byte value="xd"/>
Select a new set of files with<byte value="xd"/>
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
        <source>&amp;BitMaps</source>
        <translation>Bit&amp;Maps</translation>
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
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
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
    <message>
        <source>Ca&amp;zas</source>
        <translation>&amp;Fighters</translation>
    </message>
    <message>
        <source>Mostrar &amp;Fondo</source>
        <translation>Show &amp;Background</translation>
    </message>
    <message>
        <source>Ocultar &amp;Fondo</source>
        <translation>Hide &amp;Background</translation>
    </message>
    <message>
        <source>&amp;Ver...</source>
        <translation>&amp;View...</translation>
    </message>
    <message>
        <source>&amp;Componentes compartidos</source>
        <translation>&amp;Shared components</translation>
    </message>
    <message>
        <source>&amp;Biblioteca de diseños...</source>
        <translation>Design &amp;Library...</translation>
    </message>
    <message>
        <source>&amp;Plan de construcción...</source>
        <translation>&amp;Build Plan...</translation>
    </message>
    <message>
        <source>&amp;Importar diseños...</source>
        <translation>&amp;Import Designs...</translation>
    </message>
    <message>
        <source>&amp;Exportar diseños...</source>
        <translation>&amp;Export Designs...</translation>
    </message>
    <message>
        <source>&amp;Acerca de Brennic 2.0...</source>
        <translation>&amp;About Brennic 2.0...</translation>
    </message>
    <message>
        <source>Acerca de &amp;Qt...</source>
        <translation>About &amp;Qt...</translation>
    </message>
    <message>
        <source>&amp;Siempre encima</source>
        <translation>&amp;Always on top</translation>
    </message>
</context>
<context>
    <name>TFBuildPlan</name>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>MC munición</source>
        <translation>Ordnance MC</translation>
    </message>
    <message>
        <source>Duranium</source>
        <translation>Duranium</translation>
    </message>
    <message>
        <source>Tritanium</source>
        <translation>Tritanium</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molybdenum</translation>
    </message>
    <message>
        <source>Masa</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Tec Casco</source>
        <translation>Hull Tech Level</translation>
    </message>
    <message>
        <source>Tec Motores</source>
        <translation>Engines Tech Level</translation>
    </message>
    <message>
        <source>Tec Cañones</source>
        <translation>Beams Tech Level</translation>
    </message>
    <message>
        <source>Tec Torpedos</source>
        <translation>Torpedoes Tech Level</translation>
    </message>
    <message>
        <source>Pagables</source>
        <translation>Affordable</translation>
    </message>
    <message>
        <source>Falta</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Niveles</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Suministros</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Todos los archivos (*)</source>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Plan de construcción</source>
        <translation>Build Plan</translation>
    </message>
    <message>
        <source>Raza</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Líneas</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Totales</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>&amp;Añadir...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>&amp;Quitar</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Exportar &amp;CSV...</source>
        <translation>Export &amp;CSV...</translation>
    </message>
    <message>
        <source>Guardar &amp;imagen...</source>
        <translation>Save &amp;image...</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>%1 (%2 c/u)</source>
        <translation>%1 (%2 each)</translation>
    </message>
    <message>
        <source>Por encima de la base (%1)</source>
        <translation>Above the starbase (%1)</translation>
    </message>
    <message>
        <source>Naves</source>
        <translation>Ships</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Disponible</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>La biblioteca no tiene diseños de %1.</source>
        <translation>The library has no designs for %1.</translation>
    </message>
    <message>
        <source>Añadir al plan</source>
        <translation>Add to Plan</translation>
    </message>
    <message>
        <source>Diseño:</source>
        <translation>Design:</translation>
    </message>
    <message>
        <source>Importar planes</source>
        <translation>Import Plans</translation>
    </message>
    <message>
        <source>Planes (*.json);;Todos los archivos (*)</source>
        <translation>Plans (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Im&amp;portar...</source>
        <translation>Im&amp;port...</translation>
    </message>
    <message>
        <source>Añade a los planes los de un archivo de planes, como uno dañado que se guardó aparte</source>
        <translation>Adds to these plans those of a plans file, such as a damaged one that was set aside</translation>
    </message>
    <message>
        <source>No se puede leer %1.</source>
        <translation>Cannot read %1.</translation>
    </message>
    <message>
        <source>%1 no es un archivo de planes.</source>
        <translation>%1 is not a plans file.</translation>
    </message>
    <message>
        <source>El archivo no añade nada a los planes.</source>
        <translation>The file adds nothing to the plans.</translation>
    </message>
    <message>
        <source>Lo que no se pudo leer como estaba: %1</source>
        <translation>What could not be read as it stood: %1</translation>
    </message>
    <message>
        <source>No se puede escribir %1: %2.</source>
        <translation>Cannot write %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Razas cuyo plan cambia: %n.</source>
        <translation>
            <numerusform>Race whose plan changes: %n.</numerusform>
            <numerusform>Races whose plan changes: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Líneas nuevas: %n.</source>
        <translation>
            <numerusform>New line: %n.</numerusform>
            <numerusform>New lines: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFDesignCompare</name>
    <message>
        <source>Lanzadores o hangares</source>
        <translation>Launchers or Fighter Bays</translation>
    </message>
    <message>
        <source>Munición</source>
        <translation>Ordnance</translation>
    </message>
    <message>
        <source>MC munición</source>
        <translation>Ordnance MC</translation>
    </message>
    <message>
        <source>%1 Minas</source>
        <translation>%1 mines</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Minefield radius</translation>
    </message>
    <message>
        <source>Distinto del primero</source>
        <translation>Differs from the first</translation>
    </message>
    <message>
        <source>Comparar diseños</source>
        <translation>Compare Designs</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message numerus="yes">
        <source>%n hangares</source>
        <translation>
            <numerusform>%n fighter bay</numerusform>
            <numerusform>%n fighter bays</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cazas</source>
        <translation>
            <numerusform>%n fighter</numerusform>
            <numerusform>%n fighters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n torpedos</source>
        <translation>
            <numerusform>%n torpedo</numerusform>
            <numerusform>%n torpedoes</numerusform>
        </translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>MC con munición</source>
        <translation>MC with ordnance</translation>
    </message>
    <message>
        <source>Alcance a warp 9 (depósito lleno)</source>
        <translation>Range at warp 9 (full tank)</translation>
    </message>
    <message>
        <source>Warp económica</source>
        <translation>Economic warp</translation>
    </message>
    <message>
        <source>Rayos (muerte/daño)</source>
        <translation>Beams (kill/damage)</translation>
    </message>
    <message>
        <source>Torpedos (muerte/daño)</source>
        <translation>Torpedoes (kill/damage)</translation>
    </message>
</context>
<context>
    <name>TFDesignLibrary</name>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Raza</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Casco</source>
        <translation>Hull</translation>
    </message>
    <message>
        <source>Motores</source>
        <translation>Engines</translation>
    </message>
    <message>
        <source>Cañones</source>
        <translation>Beams</translation>
    </message>
    <message>
        <source>Lanzadores o hangares</source>
        <translation>Launchers or Fighter Bays</translation>
    </message>
    <message>
        <source>Munición</source>
        <translation>Ordnance</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Carga</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>MC munición</source>
        <translation>Ordnance MC</translation>
    </message>
    <message>
        <source>Duranium</source>
        <translation>Duranium</translation>
    </message>
    <message>
        <source>Tritanium</source>
        <translation>Tritanium</translation>
    </message>
    <message>
        <source>Molybdenium</source>
        <translation>Molybdenum</translation>
    </message>
    <message>
        <source>Masa</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Falta</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Diseños</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>Diseños (*.txt *.json);;Todos los archivos (*)</source>
        <translation>Designs (*.txt *.json);;All files (*)</translation>
    </message>
    <message>
        <source>disenos.txt</source>
        <translation>designs.txt</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Renombrar...</source>
        <translation>&amp;Rename...</translation>
    </message>
    <message>
        <source>&amp;Nota...</source>
        <translation>&amp;Note...</translation>
    </message>
    <message>
        <source>D&amp;uplicar...</source>
        <translation>D&amp;uplicate...</translation>
    </message>
    <message>
        <source>&amp;Comparar</source>
        <translation>&amp;Compare</translation>
    </message>
    <message>
        <source>&amp;Planificar</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <source>&amp;Borrar</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Importar...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>&amp;Exportar...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>Diseños</source>
        <comment>the library window&apos;s title</comment>
        <translation>Design Library</translation>
    </message>
    <message>
        <source>Todas las razas</source>
        <translation>All races</translation>
    </message>
    <message>
        <source>Buscar (Ctrl+F)</source>
        <translation>Search (Ctrl+F)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No se puede abrir el diseño «%1»: %2</source>
        <translation>Cannot open the design &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Renombrar diseño</source>
        <translation>Rename Design</translation>
    </message>
    <message>
        <source>Nombre nuevo:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Ya hay un diseño «%1».</source>
        <translation>There is already a design &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nota del diseño</source>
        <translation>Design Note</translation>
    </message>
    <message>
        <source>Nota de «%1»:</source>
        <translation>Note for &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>¿Borrar el diseño «%1»?</source>
        <translation>Delete the design &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Borrar diseños</source>
        <translation>Delete Designs</translation>
    </message>
    <message>
        <source>Duplicar diseño</source>
        <translation>Duplicate Design</translation>
    </message>
    <message>
        <source>Nombre de la copia:</source>
        <translation>Name of the copy:</translation>
    </message>
    <message>
        <source>Seleccione de 2 a 5 diseños para compararlos.</source>
        <translation>Select 2 to 5 designs to compare them.</translation>
    </message>
    <message>
        <source>No se puede leer %1.</source>
        <translation>Cannot read %1.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser un archivo de diseños.</source>
        <translation>%1 is too large to be a designs file.</translation>
    </message>
    <message>
        <source>Importar diseños</source>
        <translation>Import Designs</translation>
    </message>
    <message>
        <source>No se puede escribir %1: %2.</source>
        <translation>Cannot write %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>¿Borrar los %n diseños seleccionados?</source>
        <translation>
            <numerusform>Delete the %n selected design?</numerusform>
            <numerusform>Delete the %n selected designs?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hangares</source>
        <translation>
            <numerusform>%n fighter bay</numerusform>
            <numerusform>%n fighter bays</numerusform>
        </translation>
    </message>
    <message>
        <source>MC con munición</source>
        <translation>MC with ordnance</translation>
    </message>
    <message>
        <source>Alcance W9</source>
        <translation>Range W9</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>Plan de %1: %2</source>
        <translation>%1 plan: %2</translation>
    </message>
    <message>
        <source>Planes de construcción que lo usan (sus líneas seguirán en ellos, sin contar en los totales):</source>
        <translation>Build plans that use it (their lines stay in them, left out of the totals):</translation>
    </message>
    <message>
        <source>Planes de construcción que los usan (sus líneas seguirán en ellos, sin contar en los totales):</source>
        <translation>Build plans that use them (their lines stay in them, left out of the totals):</translation>
    </message>
</context>
<context>
    <name>TFFichaBase</name>
    <message>
        <source>Imagen</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>No disponible</source>
        <translation>Not Available</translation>
    </message>
    <message>
        <source>No Disponible</source>
        <translation>Not Available</translation>
    </message>
    <message>
        <source>MCs:</source>
        <translation>MCs Needed</translation>
    </message>
    <message>
        <source>Masa</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Dotación</source>
        <translation>Crew</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Fuel+Cargo:</source>
        <translation>Fuel+Cargo:</translation>
    </message>
    <message>
        <source>Carga</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Masa Total</source>
        <translation>Total Mass:</translation>
    </message>
    <message>
        <source>Misiones Especials:</source>
        <translation>Specials:</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Tec Level</source>
        <translation>Tec Level</translation>
    </message>
    <message>
        <source>Casco</source>
        <translation>Hull</translation>
    </message>
    <message>
        <source>Motores</source>
        <translation>Engines</translation>
    </message>
    <message>
        <source>Info Motores</source>
        <translation>Engine Info</translation>
    </message>
    <message>
        <source>Cañones</source>
        <translation>Beams</translation>
    </message>
    <message>
        <source>Info Cañones</source>
        <translation>Beams Info</translation>
    </message>
    <message>
        <source>Hangares</source>
        <translation>Fighter Bays</translation>
    </message>
    <message>
        <source>Info Tubos</source>
        <translation>Torps Info</translation>
    </message>
    <message>
        <source>Torpedos</source>
        <translation>Torpedoes</translation>
    </message>
    <message>
        <source>Campo de minas</source>
        <translation>Minefield Size</translation>
    </message>
    <message>
        <source>Minerales</source>
        <translation>Ore Needed</translation>
    </message>
    <message>
        <source>Duranium</source>
        <translation>Duranium</translation>
    </message>
    <message>
        <source>Tritanium</source>
        <translation>Tritanium</translation>
    </message>
    <message>
        <source> Molybdenium</source>
        <translation> Molybdenium</translation>
    </message>
    <message>
        <source>Tec Level Casco</source>
        <translation>Hull Tec Level</translation>
    </message>
    <message>
        <source>Tec Level Motores</source>
        <translation>Engines Tec Level</translation>
    </message>
    <message>
        <source>Tec Level Cañones</source>
        <translation>Beams Tec Level</translation>
    </message>
    <message>
        <source>Tec Level Launchers</source>
        <translation>Launchers Tec Level</translation>
    </message>
    <message>
        <source>Previa</source>
        <translation>Previous Ship</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Next Ship</translation>
    </message>
    <message>
        <source>Launchers</source>
        <translation>Launchers</translation>
    </message>
    <message>
        <source>Torpedoes</source>
        <translation>Torpedoes</translation>
    </message>
    <message>
        <source>Torps Info</source>
        <translation>Torps Info</translation>
    </message>
    <message>
        <source>Fighter Bays</source>
        <translation>Fighter Bays</translation>
    </message>
    <message>
        <source>Fighters</source>
        <translation>Fighters</translation>
    </message>
    <message>
        <source>Fighters Info</source>
        <translation>Fighters Info</translation>
    </message>
    <message>
        <source>Minfield size</source>
        <translation>Minefield Size</translation>
    </message>
    <message>
        <source>%1 Minas</source>
        <translation>%1 Mines</translation>
    </message>
    <message>
        <source>%1 (%2): las flechas, Re Pág, Av Pág, Inicio y Fin cambian el nivel; Intro abre su ventana</source>
        <translation>%1 (%2): the arrow keys, Page Up, Page Down, Home and End change the level; Enter opens its window</translation>
    </message>
    <message>
        <source>%1 (%2): las flechas, Re Pág, Av Pág, Inicio y Fin cambian el nivel</source>
        <translation>%1 (%2): the arrow keys, Page Up, Page Down, Home and End change the level</translation>
    </message>
</context>
<context>
    <name>TFInfoTec</name>
    <message>
        <source>Beam Info</source>
        <translation>Beam Info</translation>
    </message>
    <message>
        <source>Duranium</source>
        <translation>Duranium</translation>
    </message>
    <message>
        <source>Tritanium</source>
        <translation>Tritanium</translation>
    </message>
    <message>
        <source>Molibdenium</source>
        <translation>Molibdenium</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>K. Power</source>
        <translation>K. Power</translation>
    </message>
    <message>
        <source>E. Power</source>
        <translation>E. Power</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Fighters</source>
        <translation>Fighters</translation>
    </message>
    <message>
        <source>Built in a Starbase</source>
        <translation>Built in a Starbase</translation>
    </message>
    <message>
        <source>Built in Space</source>
        <translation>Built in Space</translation>
    </message>
    <message>
        <source>5 Supplies</source>
        <translation>5 Supplies</translation>
    </message>
    <message>
        <source>Torp Info</source>
        <translation>Torp Info</translation>
    </message>
    <message>
        <source>Torpedo</source>
        <translation>Torpedo</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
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
        <source>el casco no lleva cañones</source>
        <translation>the hull carries no beams</translation>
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
    <message numerus="yes">
        <source>el casco lleva %n motores</source>
        <translation>
            <numerusform>the hull takes %n engine</numerusform>
            <numerusform>the hull takes %n engines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>el casco admite de 0 a %n cañones</source>
        <translation>
            <numerusform>the hull takes 0 to %n beam</numerusform>
            <numerusform>the hull takes 0 to %n beams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>el casco tiene %n hangares</source>
        <translation>
            <numerusform>the hull has %n fighter bay</numerusform>
            <numerusform>the hull has %n fighter bays</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>el casco admite de 0 a %n lanzadores</source>
        <translation>
            <numerusform>the hull takes 0 to %n launcher</numerusform>
            <numerusform>the hull takes 0 to %n launchers</numerusform>
        </translation>
    </message>
    <message>
        <source>cuesta %1 %2, no %3</source>
        <translation>costs %1 %2, not %3</translation>
    </message>
    <message>
        <source>«%1» es de nivel %2, no %3</source>
        <translation>«%1» is of tech level %2, not %3</translation>
    </message>
</context>
<context>
    <name>THullTableModel</name>
    <message>
        <source>Casco</source>
        <translation>Hull</translation>
    </message>
    <message>
        <source>Tec</source>
        <translation>Tec</translation>
    </message>
    <message>
        <source>Tec Level</source>
        <translation>Tec Level</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>MC casco</source>
        <translation>Hull MC</translation>
    </message>
    <message>
        <source>Du casco</source>
        <translation>Hull Du</translation>
    </message>
    <message>
        <source>Duranium casco</source>
        <translation>Hull Duranium</translation>
    </message>
    <message>
        <source>Tri casco</source>
        <translation>Hull Tri</translation>
    </message>
    <message>
        <source>Tritanium casco</source>
        <translation>Hull Tritanium</translation>
    </message>
    <message>
        <source>Mo casco</source>
        <translation>Hull Mo</translation>
    </message>
    <message>
        <source>Molybdenium casco</source>
        <translation>Hull Molybdenum</translation>
    </message>
    <message>
        <source>Masa</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Fuel casco</source>
        <translation>Fuel Tank</translation>
    </message>
    <message>
        <source>Carga</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Carga casco</source>
        <translation>Cargo Hold</translation>
    </message>
    <message>
        <source>Dot.</source>
        <translation>Crew</translation>
    </message>
    <message>
        <source>Dotación</source>
        <translation>Crew</translation>
    </message>
    <message>
        <source>Mot.</source>
        <translation>Eng.</translation>
    </message>
    <message>
        <source>Motores</source>
        <translation>Engines</translation>
    </message>
    <message>
        <source>Cañ.</source>
        <translation>Beams</translation>
    </message>
    <message>
        <source>Cañones</source>
        <translation>Beams</translation>
    </message>
    <message>
        <source>Laun.</source>
        <translation>Laun.</translation>
    </message>
    <message>
        <source>Launchers</source>
        <translation>Launchers</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation>Bays</translation>
    </message>
    <message>
        <source>Fighter Bays</source>
        <translation>Fighter Bays</translation>
    </message>
    <message>
        <source>Por encima de la tecnología de cascos de la base (%1)</source>
        <translation>Above the starbase&apos;s hull tech (%1)</translation>
    </message>
</context>
<context>
    <name>THullTableWindow</name>
    <message>
        <source>No hay una lista seleccionada. Seleccione una con Archivo/Nueva Lista</source>
        <translation>No data set is selected. Select one with File/New List</translation>
    </message>
    <message>
        <source>Cascos - %1</source>
        <translation>Hulls - %1</translation>
    </message>
</context>
<context>
    <name>TKeptFile</name>
    <message>
        <source>el disco está lleno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>no hay permiso para escribir ahí</source>
        <translation>there is no permission to write there</translation>
    </message>
    <message>
        <source>su carpeta no se puede usar</source>
        <translation>its folder cannot be used</translation>
    </message>
    <message>
        <source>el disco no admite la escritura</source>
        <translation>the disk refuses the write</translation>
    </message>
</context>
<context>
    <name>TPlan</name>
    <message>
        <source>no está en la biblioteca</source>
        <translation>not in the library</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>MC munición</source>
        <translation>Ordnance MC</translation>
    </message>
    <message>
        <source>Duranium</source>
        <translation>Duranium</translation>
    </message>
    <message>
        <source>Tritanium</source>
        <translation>Tritanium</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molybdenum</translation>
    </message>
    <message>
        <source>Masa</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Tecnología</source>
        <translation>Tech</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Disponible</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Falta</source>
        <translation>Missing</translation>
    </message>
    <message numerus="yes">
        <source>no están en la biblioteca: %n</source>
        <translation>
            <numerusform>%n not in the library</numerusform>
            <numerusform>%n not in the library</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sin datos cargados: %n</source>
        <translation>
            <numerusform>%n with no data set loaded</numerusform>
            <numerusform>%n with no data set loaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>con piezas que faltan en los datos cargados: %n</source>
        <translation>
            <numerusform>%n with parts the loaded data set lacks</numerusform>
            <numerusform>%n with parts the loaded data set lacks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Líneas que los totales no cuentan: %n (%1).</source>
        <translation>
            <numerusform>%n line left out of the totals (%1).</numerusform>
            <numerusform>%n lines left out of the totals (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPlanStore</name>
    <message>
        <source>No se puede leer el archivo de planes %1. No se toca; los planes de esta sesión solo se guardan en memoria.</source>
        <translation>Cannot read the plans file %1. It is left as it is; the plans of this session are only kept in memory.</translation>
    </message>
    <message>
        <source>El archivo de planes %1 es de una versión más nueva del programa. No se toca; los planes de esta sesión solo se guardan en memoria.</source>
        <translation>The plans file %1 comes from a newer version of the program. It is left as it is; the plans of this session are only kept in memory.</translation>
    </message>
    <message>
        <source>nada</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>raza %1: «%2» vale %3; se toma %4</source>
        <translation>race %1: “%2” is %3; %4 is taken</translation>
    </message>
    <message>
        <source>raza %1: sus líneas no se pueden leer</source>
        <translation>race %1: its lines cannot be read</translation>
    </message>
    <message>
        <source>raza %1: la línea %2 no nombra ningún diseño</source>
        <translation>race %1: line %2 names no design</translation>
    </message>
    <message>
        <source>cantidad de %1</source>
        <translation>quantity of %1</translation>
    </message>
    <message>
        <source>raza %1: «%2» estaba en dos líneas; se suman</source>
        <translation>race %1: “%2” was on two lines; they are added up</translation>
    </message>
    <message>
        <source>está vacío</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>no es JSON válido</source>
        <translation>it is not valid JSON</translation>
    </message>
    <message>
        <source>no es un archivo de planes</source>
        <translation>it is not a plans file</translation>
    </message>
    <message>
        <source>sin versión</source>
        <translation>it has no version</translation>
    </message>
    <message>
        <source>la entrada %1 de la lista de razas no se puede leer</source>
        <translation>entry %1 of the list of races cannot be read</translation>
    </message>
    <message>
        <source>El archivo de planes %1 está dañado (%2) y no se puede apartar. No se toca; los planes de esta sesión solo se guardan en memoria.</source>
        <translation>The plans file %1 is damaged (%2) and cannot be set aside. It is left as it is; the plans of this session are only kept in memory.</translation>
    </message>
    <message>
        <source>El archivo de planes estaba dañado (%1). Se conservan los planes y las líneas que se pudieron leer, con sus valores dentro de los límites; el archivo dañado se ha guardado aparte en %2, y «Importar...» en el plan de construcción puede volver a leerlo.</source>
        <translation>The plans file was damaged (%1). The plans and lines that could be read are kept, their values within their limits; the damaged file has been set aside as %2, and “Import...” in the build plan can read it again.</translation>
    </message>
    <message>
        <source>El archivo de planes %1 lo ha escrito una versión más nueva del programa. No se toca; los planes de esta sesión solo se guardan en memoria.</source>
        <translation>The plans file %1 has been written by a newer version of the program. It is left as it is; the plans of this session are only kept in memory.</translation>
    </message>
    <message>
        <source>El archivo de planes %1 ha cambiado, está dañado y no se puede apartar. No se toca; los planes de esta sesión solo se guardan en memoria.</source>
        <translation>The plans file %1 has changed, is damaged and cannot be set aside. It is left as it is; the plans of this session are only kept in memory.</translation>
    </message>
    <message>
        <source>El archivo de planes %1 ha cambiado desde que se leyó; sus planes se han unido a los de esta sesión.</source>
        <translation>The plans file %1 has changed since it was read; its plans have been merged with those of this session.</translation>
    </message>
    <message>
        <source>Estaba dañado: se ha guardado aparte en %1.</source>
        <translation>It was damaged: it has been set aside as %1.</translation>
    </message>
    <message>
        <source>No se pueden guardar los planes en %1: %2. Los planes de esta sesión se guardan en memoria; lo que ya estaba guardado no se pierde.</source>
        <translation>Cannot save the plans to %1: %2. The plans of this session are kept in memory; what was already saved is not lost.</translation>
    </message>
    <message>
        <source>Los planes vuelven a estar a salvo en %1.</source>
        <translation>The plans are safe again in %1.</translation>
    </message>
</context>
<context>
    <name>TRaceTable</name>
    <message>
        <source>The Solar Federation</source>
        <translation>The Solar Federation</translation>
    </message>
    <message>
        <source>The Lizard Alliance</source>
        <translation>The Lizard Alliance</translation>
    </message>
    <message>
        <source>The Empire Of The Birds</source>
        <translation>The Empire Of The Birds</translation>
    </message>
    <message>
        <source>The Fascist Empire</source>
        <translation>The Fascist Empire</translation>
    </message>
    <message>
        <source>The Privateers Bands</source>
        <translation>The Privateers Bands</translation>
    </message>
    <message>
        <source>Unidad Cyborg</source>
        <translation>The Borg Unity</translation>
    </message>
    <message>
        <source>La Confederación Cristalina</source>
        <translation>The Crystal Confederation</translation>
    </message>
    <message>
        <source>El Imperio</source>
        <translation>The Evil Empire</translation>
    </message>
    <message>
        <source>Robotic Imperium</source>
        <translation>Robotic Imperium</translation>
    </message>
    <message>
        <source>La Alianza Rebelde</source>
        <translation>The Rebel Alliance</translation>
    </message>
    <message>
        <source>Las Colonias Perdidas del Hombre</source>
        <translation>The Colonies Of Man</translation>
    </message>
</context>
<context>
    <name>TRangeWindow</name>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Años luz por turno</source>
        <translation>Light years per turn</translation>
    </message>
    <message>
        <source>Consumo relativo</source>
        <translation>Relative use</translation>
    </message>
    <message>
        <source>Fuel por turno</source>
        <translation>Fuel per turn</translation>
    </message>
    <message>
        <source>Turnos (fuel cargado)</source>
        <translation>Turns (fuel loaded)</translation>
    </message>
    <message>
        <source>Años luz (fuel cargado)</source>
        <translation>Light years (fuel loaded)</translation>
    </message>
    <message>
        <source>Turnos (depósito lleno)</source>
        <translation>Turns (full tank)</translation>
    </message>
    <message>
        <source>Años luz (depósito lleno)</source>
        <translation>Light years (full tank)</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Muerte</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>Daño</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Munición</source>
        <translation>Ammunition</translation>
    </message>
    <message>
        <source>Rayos</source>
        <translation>Beams</translation>
    </message>
    <message>
        <source>Torpedos</source>
        <translation>Torpedoes</translation>
    </message>
    <message>
        <source>Cazas</source>
        <translation>Fighters</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>Alcance y armas</source>
        <translation>Range and weapons</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Alcance</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Armas</source>
        <translation>Weapons</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n salvas)</source>
        <translation>
            <numerusform>%1 (%n salvo)</numerusform>
            <numerusform>%1 (%n salvos)</numerusform>
        </translation>
    </message>
</context>
</TS>
