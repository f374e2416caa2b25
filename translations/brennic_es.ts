<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="es">
<context>
    <name>TDesign</name>
    <message numerus="yes">
        <source>%n cañones: el casco admite %1</source>
        <translation>
            <numerusform>%n cañón: el casco admite %1</numerusform>
            <numerusform>%n cañones: el casco admite %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lanzadores: el casco admite %1</source>
        <translation>
            <numerusform>%n lanzador: el casco admite %1</numerusform>
            <numerusform>%n lanzadores: el casco admite %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n torpedos o cazas: el casco admite %1</source>
        <translation>
            <numerusform>%n torpedo o caza: el casco admite %1</numerusform>
            <numerusform>%n torpedos o cazas: el casco admite %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kt de fuel: el casco admite %1</source>
        <translation>
            <numerusform>%n Kt de fuel: el casco admite %1</numerusform>
            <numerusform>%n Kt de fuel: el casco admite %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kt de carga: el casco admite %1</source>
        <translation>
            <numerusform>%n Kt de carga: el casco admite %1</numerusform>
            <numerusform>%n Kt de carga: el casco admite %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kt de carga y munición: el casco admite %1</source>
        <translation>
            <numerusform>%n Kt de carga y munición: el casco admite %1</numerusform>
            <numerusform>%n Kt de carga y munición: el casco admite %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n motores: el casco lleva %1</source>
        <translation>
            <numerusform>%n motor: el casco lleva %1</numerusform>
            <numerusform>%n motores: el casco lleva %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hangares: el casco tiene %1</source>
        <translation>
            <numerusform>%n hangar: el casco tiene %1</numerusform>
            <numerusform>%n hangares: el casco tiene %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDesignImport</name>
    <message numerus="yes">
        <source>Diseños añadidos: %n.</source>
        <translation>
            <numerusform>Diseño añadido: %n.</numerusform>
            <numerusform>Diseños añadidos: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> De ellos, %n con piezas que faltan en los datos cargados: se muestran en gris.</source>
        <translation>
            <numerusform> De ellos, %n con piezas que faltan en los datos cargados: se muestra en gris.</numerusform>
            <numerusform> De ellos, %n con piezas que faltan en los datos cargados: se muestran en gris.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Con otro nombre, porque el suyo ya se usaba: %n.</source>
        <translation>
            <numerusform>Con otro nombre, porque el suyo ya se usaba: %n.</numerusform>
            <numerusform>Con otro nombre, porque el suyo ya se usaba: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ya estaban en la biblioteca: %n.</source>
        <translation>
            <numerusform>Ya estaba en la biblioteca: %n.</numerusform>
            <numerusform>Ya estaban en la biblioteca: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rechazados: %n.</source>
        <translation>
            <numerusform>Rechazado: %n.</numerusform>
            <numerusform>Rechazados: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDesignStore</name>
    <message numerus="yes">
        <source>El archivo de diseños %1 es de una versión más nueva del programa (%2). Se muestran los %n diseños que esta versión puede leer, pero no se cambia nada hasta que se actualice el programa.</source>
        <translation>
            <numerusform>El archivo de diseños %1 es de una versión más nueva del programa (%2). Se muestra el %n diseño que esta versión puede leer, pero no se cambia nada hasta que se actualice el programa.</numerusform>
            <numerusform>El archivo de diseños %1 es de una versión más nueva del programa (%2). Se muestran los %n diseños que esta versión puede leer, pero no se cambia nada hasta que se actualice el programa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>El archivo de diseños %1 estaba dañado (%2) y no se puede apartar. No se toca; se muestran los %n diseños que se pudieron leer y los diseños de esta sesión solo se guardan en memoria.</source>
        <translation>
            <numerusform>El archivo de diseños %1 estaba dañado (%2) y no se puede apartar. No se toca; se muestra el %n diseño que se pudo leer y los diseños de esta sesión solo se guardan en memoria.</numerusform>
            <numerusform>El archivo de diseños %1 estaba dañado (%2) y no se puede apartar. No se toca; se muestran los %n diseños que se pudieron leer y los diseños de esta sesión solo se guardan en memoria.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>El archivo de diseños estaba dañado (%1). Se conservan los %n diseños que se pudieron leer; el archivo dañado se ha guardado aparte en %2.</source>
        <translation>
            <numerusform>El archivo de diseños estaba dañado (%1). Se conserva el %n diseño que se pudo leer; el archivo dañado se ha guardado aparte en %2.</numerusform>
            <numerusform>El archivo de diseños estaba dañado (%1). Se conservan los %n diseños que se pudieron leer; el archivo dañado se ha guardado aparte en %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>acaba a medias tras %n diseños</source>
        <translation>
            <numerusform>acaba a medias tras %n diseño</numerusform>
            <numerusform>acaba a medias tras %n diseños</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFBuildPlan</name>
    <message numerus="yes">
        <source>Razas cuyo plan cambia: %n.</source>
        <translation>
            <numerusform>Raza cuyo plan cambia: %n.</numerusform>
            <numerusform>Razas cuyo plan cambia: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Líneas nuevas: %n.</source>
        <translation>
            <numerusform>Línea nueva: %n.</numerusform>
            <numerusform>Líneas nuevas: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFDesignCompare</name>
    <message numerus="yes">
        <source>%n hangares</source>
        <translation>
            <numerusform>%n hangar</numerusform>
            <numerusform>%n hangares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cazas</source>
        <translation>
            <numerusform>%n caza</numerusform>
            <numerusform>%n cazas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n torpedos</source>
        <translation>
            <numerusform>%n torpedo</numerusform>
            <numerusform>%n torpedos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFDesignLibrary</name>
    <message numerus="yes">
        <source>¿Borrar los %n diseños seleccionados?</source>
        <translation>
            <numerusform>¿Borrar el %n diseño seleccionado?</numerusform>
            <numerusform>¿Borrar los %n diseños seleccionados?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hangares</source>
        <translation>
            <numerusform>%n hangar</numerusform>
            <numerusform>%n hangares</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFitReader</name>
    <message numerus="yes">
        <source>el casco lleva %n motores</source>
        <translation>
            <numerusform>el casco lleva %n motor</numerusform>
            <numerusform>el casco lleva %n motores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>el casco admite de 0 a %n cañones</source>
        <translation>
            <numerusform>el casco admite de 0 a %n cañón</numerusform>
            <numerusform>el casco admite de 0 a %n cañones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>el casco tiene %n hangares</source>
        <translation>
            <numerusform>el casco tiene %n hangar</numerusform>
            <numerusform>el casco tiene %n hangares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>el casco admite de 0 a %n lanzadores</source>
        <translation>
            <numerusform>el casco admite de 0 a %n lanzador</numerusform>
            <numerusform>el casco admite de 0 a %n lanzadores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPlan</name>
    <message numerus="yes">
        <source>no están en la biblioteca: %n</source>
        <translation>
            <numerusform>no está en la biblioteca: %n</numerusform>
            <numerusform>no están en la biblioteca: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sin datos cargados: %n</source>
        <translation>
            <numerusform>sin datos cargados: %n</numerusform>
            <numerusform>sin datos cargados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>con piezas que faltan en los datos cargados: %n</source>
        <translation>
            <numerusform>con piezas que faltan en los datos cargados: %n</numerusform>
            <numerusform>con piezas que faltan en los datos cargados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Líneas que los totales no cuentan: %n (%1).</source>
        <translation>
            <numerusform>Línea que los totales no cuentan: %n (%1).</numerusform>
            <numerusform>Líneas que los totales no cuentan: %n (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRangeWindow</name>
    <message numerus="yes">
        <source>%1 (%n salvas)</source>
        <translation>
            <numerusform>%1 (%n salva)</numerusform>
            <numerusform>%1 (%n salvas)</numerusform>
        </translation>
    </message>
</context>
</TS>
