<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>MausMain</name>
    <message>
        <source>Squeakbook II</source>
        <translation>Squeakbook II</translation>
    </message>
</context>
</TS>
