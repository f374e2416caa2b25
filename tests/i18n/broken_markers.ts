<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>TBroken</name>
    <message>
        <source>No se puede escribir %1: %2.</source>
        <translation>Cannot write %1.</translation>
    </message>
    <message>
        <source>&amp;Exportar...</source>
        <translation>Export...</translation>
    </message>
    <message numerus="yes">
        <source>%n hangares</source>
        <translation>
            <numerusform>one fighter bay</numerusform>
            <numerusform>%n fighter bays</numerusform>
        </translation>
    </message>
    <message>
        <source>Línea %1 («%2»): %3</source>
        <translation>Line %1 (&quot;%1&quot;): %3</translation>
    </message>
</context>
<context>
    <name>TWhole</name>
    <message>
        <source>Fuel &amp; Carga &amp;&amp; %L1</source>
        <translation>Fuel &amp; Cargo &amp;&amp; %L1</translation>
    </message>
    <message>
        <source>Im&amp;portar %1...</source>
        <translation>&amp;Import %1...</translation>
    </message>
    <message numerus="yes">
        <source>%n cazas de %1</source>
        <translation>
            <numerusform>%n fighter of %1</numerusform>
            <numerusform>%n fighters of %1</numerusform>
        </translation>
    </message>
</context>
</TS>
