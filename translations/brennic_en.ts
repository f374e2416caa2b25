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
</TS>
