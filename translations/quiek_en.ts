<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>AAWidget</name>
    <message>
        <source>Adressdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresseinformationen des markierten Abnehmers zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Abgabetiere für den markierten Abnehmer zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierungen des markierten Abnehmers auflisten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Anfragen des markierten Abnehmers auflisten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersicht Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfrage vom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfrage von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frist bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer-Administration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zur Anfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ab.fähig [Tage]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reserv. für</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZB-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Abnehmer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Abnehmer vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Tiere...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Tiere in der Liste vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgegebene Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmerliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgf. [Tage]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiere abgegeben an %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierte Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiere reserviert für %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ADlg</name>
    <message>
        <source>Neuen Abnehmer erstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmerdaten bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben noch keine Bezeichnung für den Abnehmer eingegeben?!
Tragen sie in die Listenzeile ganz oben im Fenster
eine intuitive Kurzbezeichnung ein!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung existiert bereits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Diese Kurzbezeichnung &lt;b&gt;existiert&lt;/b&gt; bereits!!&lt;p&gt;Bitte ändern Sie die Bezeichnung!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie haben die Kurzbezeichnung für diesen Abnehmer geändert?!&lt;p&gt;Diese Bezeichnung &lt;b&gt;existiert&lt;/b&gt; allerdings bereits!!&lt;/p&gt;&lt;p&gt;Bitte ändern Sie die Bezeichnung!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbListParser</name>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#D6E9ED&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E9E9E9 width=100% border=0 cellpadding=2 cellspacing=2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Abnehmerliste&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Liste aller Abnehmer&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Abnehmer&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Abnehmer: %2&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/body&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FFFFFF&gt;&lt;td colspan=4&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#E6FFE6&gt;&lt;td colspan=4&gt;&lt;font size=+1&gt;&lt;blockquote&gt;&lt;b&gt;%0&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;&lt;b&gt;Anrede:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;&lt;b&gt;Tel.privat:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3 %4&lt;/td&gt;&lt;td&gt;&lt;b&gt;Tel.dienstl.:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;&lt;b&gt;Strasse:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;td&gt;&lt;b&gt;Fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/tr&gt;&lt;/td&gt;&lt;tr bgcolor=#FFFFE1&gt;&lt;td&gt;&lt;b&gt;Abgegebene Jungtiere&lt;/b&gt;&lt;/tr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;geboren&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;m/w&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Abgabe am&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Farbschlag&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Farberbformel&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/tr&gt;&lt;/td&gt;&lt;tr bgcolor=#FFE3D7&gt;&lt;td&gt;&lt;b&gt;Abgegebene Stammtiere&lt;/b&gt;&lt;/tr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;geboren&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;m/w&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Abgabe am&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Farbschlag&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Farberbformel&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbgabetierParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Noch nicht abgegebene Jungtiere - eine Übersicht&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table width=100% bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Noch nicht abgegebene Jungtiere - eine Übersicht&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% bgcolor=#DFE7F9 border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Name&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Geschlecht&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Farbschlag&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Farberbformel&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Absetzdatum&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;abgabefähig&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFFFFF&gt;%1&lt;/td&gt;&lt;td bgcolor=#FFFFFF&gt;%2&lt;/td&gt;&lt;td bgcolor=#FFFFFF&gt;%4&lt;/td&gt;&lt;td bgcolor=#FFFFFF&gt;%5&lt;/td&gt;&lt;td bgcolor=#FFFFFF&gt;%6&lt;/td&gt;&lt;td bgcolor=#FFFFFF&gt;%7&lt;/td&gt;&lt;td bgcolor=#FFFFFF&gt;%8&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbgegebenJungParser</name>
    <message>
        <source>&lt;br&gt;- eine Übersicht -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Abgegebene Jungtiere - eine Übersicht&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table width=100% bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Abgegebene Jungtiere&lt;/font&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Angabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabedatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbnehmerDlg</name>
    <message>
        <source>Abnehmerverzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Abnehmerverzeichnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Stammtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Jungtier/Wurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne Ex-Abnehmer aus Rückkauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabedaten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücknahme/-kauf bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todesdaten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweitern aller Abgabetierdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabetierdaten minimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Abnehmer eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmerdaten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer-Liste ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten des aktuellen Abnehmers ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressdaten in die Zwischenablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmerverwaltung schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücknahme:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Abnehmer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es liegen keine Abnehmerdaten vor. Bitte markieren Sie zuerst den Abnehmer, der bearbeitet werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcher Abnehmer...?

Bitte markieren Sie zuerst den Abnehmer, der gelöscht werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht möglich...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Der Abnehmer &lt;b&gt;%1&lt;/b&gt; kann nicht gelöscht werden:&lt;br&gt;Auf ihn verweisen %2 Abgaben, %3 Reservierungen, %4 Anfragen und %5 Rücknahmen.&lt;br&gt;Abgegebene oder reservierte Tiere verlören sonst ihren Abnehmer.&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie beabsichtigen den Abnehmer:&lt;br&gt; &lt;br&gt;&lt;p&gt;&lt;font color=blue&gt;&lt;h2&gt;%1&lt;/h2&gt;&lt;/font&gt;&lt;/p&gt;zu löschen?&lt;br&gt;Auf ihn verweisen %2 Abgaben, %3 Reservierungen, %4 Anfragen und %5 Rücknahmen.&lt;br&gt;Alle Daten sind unwiderruflich verloren.&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz konnte nicht gelöscht werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Alle Abnehmer&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=100%&gt;&lt;tr&gt;&lt;td colspan=2 align=&quot;center&quot;&gt;&lt;font size=+3&gt;Alle Abnehmerdaten&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Abnehmer&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=100%&gt;&lt;tr&gt;&lt;td colspan=2 align=&quot;center&quot;&gt;&lt;font size=+3&gt;Abnehmerdaten für %1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#F2F2F2&gt;&lt;td colspan=2&gt;&lt;font size=+1&gt;&lt;b&gt;Abgegebene Tiere&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (geb.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Abgabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex-Abgabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Stamm / %2 Junge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbsBaumConfDialog</name>
    <message>
        <source>Ahnen-Design...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwandschaftsgrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbek.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbsRenderArea</name>
    <message>
        <source>Der Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Großmutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01. Januar 2008</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texel, Schwarz-Rot-Weiß</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbstammDreiWidget</name>
    <message>
        <source>Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geb.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auszeichnung: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild/Grafik

 AUSGEBLENDET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild/Grafik

Zugang über
Photo/Logo/Grafik-Bereiche konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbstammWidget</name>
    <message>
        <source>FREMDZUCHT-Abstammungsnachweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo/Logo

Zugang über
Photo ausblenden/ändern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbstammZwoWidget</name>
    <message>
        <source>Logo/Bild/Grafik

Bereich A ist AUSGEBLENDET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild/Grafik
BEREICH A

Zugang über
Photo/Logo/Grafik-Bereiche konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild/Grafik

Bereich B ist AUSGEBLENDET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild/Grafik
BEREICH B

Zugang über
Photo/Logo/Grafik-Bereiche konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbtierAbDlg</name>
    <message>
        <source>Abgabedaten ändern für das Tier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen Haken setzen, sofern das abgegebene Tier
zurückgenommen oder zurückgekauft wurde....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...zurückgekauft/-genommen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabetermin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouupss...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Das kann für das Datum selbst oder dessen Format gelten.
Es wird folgendes Format erwartet:

TT.MM.JJJJ

Bitte verbessern Sie Ihre Eingabe!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlende Angaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es fehlen die Daten des Käufers bzw. des Abgabedatums.
Wollen Sie diese ergänzen oder den Vorgang abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ergänzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Rückkaufdatum ist inkorrekt?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Rückkauf-Betrag ist inkorrekt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Abgabedatum ist inkorrekt?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betrag ist inkorrekt!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressDlg</name>
    <message>
        <source>Übernimmt vorgenommene Änderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung geändert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressForm</name>
    <message>
        <source>Kurzbezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anrede:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.(d):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.(p):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressHtml</name>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=2&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;E-Mail:&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Homepage:&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%3&quot;&gt;%4&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Bemerkungen:&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#F2F2F2&gt;&lt;td colspan=2&gt;&lt;font size=+1&gt;&lt;b&gt;Anschrift&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Zuchtname:&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&lt;nobr&gt;&lt;font color=#770000&gt;&lt;b&gt;%10&lt;/b&gt;&lt;/font&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=50%&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Name:&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&lt;nobr&gt;&lt;b&gt;%1 %2 %3&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Straße:&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&lt;nobr&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;PLZ/Wohnort:&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&lt;nobr&gt;&lt;b&gt;%5 %6&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;td width=50%&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Fon(privat):&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&lt;nobr&gt;&lt;b&gt;%7&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Fon(office):&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&lt;nobr&gt;&lt;b&gt;%8&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Fax:&lt;/td&gt;&lt;td width=20% style=&quot;white-space:nowrap&quot;&gt;&lt;nobr&gt;&lt;b&gt;%9&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Straße:&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&lt;nobr&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;PLZ/Wohnort:&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&lt;nobr&gt;&lt;b&gt;%5 %6&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;td width=50%&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Fon(privat):&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&lt;nobr&gt;&lt;b&gt;%7&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Fon(dienstl.):&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&lt;nobr&gt;&lt;b&gt;%8&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Fax:&lt;/td&gt;&lt;td width=20% style=&quot;white-space:nowrap&quot;&gt;&lt;nobr&gt;&lt;b&gt;%9&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
</context>
<context>
    <name>AddressListBlock</name>
    <message>
        <source>&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;&lt;b&gt;PLZ/Ort:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1 %2&lt;/td&gt;&lt;td&gt;&lt;b&gt;E-Mail:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;&lt;b&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdressListParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Adressliste&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Liste anderer Adressen&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#D8D8D8 width=100% border=0 cellpadding=2 cellspacing=2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FFFFFF&gt;&lt;td colspan=4&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=4 bgcolor=#F7EEEE&gt;&lt;font size=+1&gt;&lt;b&gt;%0&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;&lt;b&gt;Anrede:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;&lt;b&gt;Tel.privat:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3 %4&lt;/td&gt;&lt;td&gt;&lt;b&gt;Tel.dienstl.:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;&lt;b&gt;Strasse:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;td&gt;&lt;b&gt;Fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AhnenCalc</name>
    <message>
        <source> Generationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soviele Generationen wie möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;table border=0 cellpadding=4 cellspacing=1&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;h2&gt;&lt;center&gt;AHNENVERLUST&lt;/center&gt;&lt;/h2&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Vorgabe für Berechnung:&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;nobr&gt;Max. Stammbaumtiefe berechnet:&lt;/nobr&gt;&lt;/td&gt;&lt;td&gt;%2 Generationen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;nobr&gt;Stammbaumtiefe mütterlicherseits:&lt;/nobr&gt;&lt;/td&gt;&lt;td&gt;%3 Generationen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;nobr&gt;Stammbaumtiefe väterlicherseits:&lt;/nobr&gt;&lt;/td&gt;&lt;td&gt;%4 Generationen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=2&gt;&lt;table width=100% border=1 cellpadding=4 cellspacing=1&gt;&lt;tr&gt;&lt;td bgcolor=white&gt;&lt;nobr&gt;Max. mögliche Zahl unterschiedlicher Ahnen:&lt;/nobr&gt;&lt;/td&gt;&lt;td bgcolor=white align=&quot;right&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td bgcolor=white&gt;Unterschiedliche Ahnen gefunden:&lt;/td&gt;&lt;td bgcolor=white align=&quot;right&quot;&gt;&lt;b&gt;%2&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td bgcolor=white&gt;&lt;b&gt;Ahnenverlust:&lt;/b&gt;&lt;/td&gt;&lt;td bgcolor=#FFB693 align=&quot;right&quot;&gt;&lt;b&gt;%3 %&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;table border=0&gt;&lt;tr bgcolor=#FFF1D5&gt;&lt;td colspan=3&gt;&lt;h2&gt;&lt;center&gt;BLUTANTEIL&lt;/center&gt;&lt;/h2&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=3&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=3 align=&quot;right&quot;&gt;&lt;i&gt;(sortiert nach Blutanteil)&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table width 100% border=1 cellpadding=3 cellspacing=1&gt;&lt;tr&gt;&lt;td bgcolor=#CECECE&gt;&lt;b&gt;Ahne:&lt;/b&gt;&lt;/td&gt;&lt;td bgcolor=#CECECE&gt;&lt;b&gt;Rasse/Farbe&lt;/b&gt;&lt;/td&gt;&lt;td bgcolor=#CECECE&gt;&lt;b&gt;Blutanteil (%):&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=white&gt;&lt;a href=&quot;AB:%0&quot;&gt;%1&lt;/a&gt;&lt;/td&gt;&lt;td bgcolor=white&gt;%2&lt;/td&gt;&lt;td  bgcolor=white align=&quot;right&quot;&gt;&lt;b&gt;%3 %&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#B7FFC9&gt;&lt;a href=&quot;AB:%0&quot;&gt;%1&lt;/a&gt;&lt;/td&gt;&lt;td bgcolor=#B7FFC9&gt;%2&lt;/td&gt;&lt;td bgcolor=#B7FFC9 align=&quot;right&quot;&gt;&lt;b&gt;%3 %&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AhnenConfigDlg</name>
    <message>
        <source>Ahnenfeld konfigurieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenzeilen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1./2. Generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Generation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AhnenSelectDlg</name>
    <message>
        <source>Weiblicher Ahne...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männlicher Ahne...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AhnenSelectWidget</name>
    <message>
        <source>Weiblicher Ahnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männlicher Ahnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl an %1 %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiblichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>männlichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fremdzuchttieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Tier aus Fremdzucht eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Der Stammbaum des eingefügten Ahnen wird natürlich komplett übernommen&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AllSauJahrParser</name>
    <message>
        <source>Übersicht - Zuchtsauen: Würfe/Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersicht - Zuchtsauen: Würfe im Jahr %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Übersicht - Zuchtsau/Jahr&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;%2 &lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;keine Daten...&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=&quot;#e2eaff&quot;&gt;%1&lt;/td&gt;&lt;td bgcolor=&quot;#e2eaff&quot;&gt;%2&lt;/td&gt;&lt;td bgcolor=&quot;#e2eaff&quot;&gt;%3&lt;/td&gt;&lt;td bgcolor=&quot;#e2eaff&quot;&gt;%4&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;vom&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Stärke (m/w/tgb)&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Bezeichnung&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Bock&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=white&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#FFFFFF&gt;&lt;b&gt;Summe der Daten für %0&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#e2eaff&gt;&lt;td&gt;Gesamtzahl an Würfen:&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Gesamtzahl an Jungtieren:&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#e2eaff&gt;&lt;td&gt;Durchschnittl. Wurfgröße:&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Totgeburten (%)&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#e2eaff&gt;&lt;td&gt;Männchen (%)&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Weibchen (%)&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AllYearCalendarDlg</name>
    <message>
        <source>Anzeige f. d. Jahr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie mit der rechten Maustaste in den Kalender für Zusatzfunktionen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahr %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmountValidator</name>
    <message>
        <source>

Bitte verwenden Sie für die Betragseingabe nur Zahlen und ein Komma oder einen Punkt als Trennzeichen
für die sog. &quot;Nachkommastellen&quot; (den Cent-Anteil).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Gespeichert werden höchstens %1 Zeichen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AngebotWidget</name>
    <message>
        <source>res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Säue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Böcke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgabefähig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu jung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reserviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bezahlt/angezahlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl...mit der Maus anklicken!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ab.fähig [Tage]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reserv. für</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZB-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservieren (einfach)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierung bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierung entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An-/Bezahlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücknahme-Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zur Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zur Anfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserviert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Tier ist bereits aus einer Anfrage heraus reserviert!&lt;br&gt;Soll das Tier dennoch reserviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Tier ist bereits reserviert!&lt;br&gt;Bei einer erneuten Registrierung gehen weitergehende Registrierdaten verloren.&lt;br&gt;Soll das Tier dennoch reserviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Reservierung wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Tier wurde auf eine Anfrage hin reserviert.&lt;br&gt;Soll die dazugehörige Anfrage gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine abgabefähigen Tiere...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine abgabefähigen Tiere vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgf. [Tage]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabetiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Abgabetiere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimalDataSheet</name>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Rasse/Farbe:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;ZBNr.:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%9&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Farbe:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;ZBNr.:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%9&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;table width=100%&gt;&lt;tr&gt;&lt;td bgcolor=#FFF2D9&gt;&lt;h3&gt;&lt;center&gt;%1&lt;/center&gt;&lt;/h3&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;hr&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;HK:%4&quot;&gt;%5&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Besitzer:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;HK:%6&quot;&gt;%7&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Farbe:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Auszeichnung:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%9&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;HK:%4&quot;&gt;%5&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Status:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimalEntryDlg</name>
    <message>
        <source>Neuen Züchter eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Besitzer eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiblich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>männlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbschlag festlegen/bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Geburtsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>direkte Vorfahren, sofern in der Datenbank:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Eingabe eines Namens ist erforderlich!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Tier konnte nicht gespeichert werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besitzer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verstorben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimalSelectDialog</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fremdzuchttiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>männlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiblich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahlliste:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welches Tier?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte markieren Sie das Tier,
für welches das Vorkommen in der Datenbank untersucht werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AntragsDlg</name>
    <message>
        <source>Anfrage f. ein Tier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Abnehmer anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfrage vom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Lieferfrist&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wunschtier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiblich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>männlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kastrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>egal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;Hinweise&lt;/b&gt;:&lt;p&gt;&lt;ol&gt;&lt;li&gt;In die Eingabezeile für Rasse/Farbschlag genügt es einen Namensbestandteil einzugeben:&lt;br&gt;z. B. &lt;b&gt;Lilac&lt;/b&gt; ...Als Treffer werden dann alle Abgabetiere gewertet, in deren Rasse/Farbbezeichnung &quot;Lilac&quot; als Bestandteil vorhanden ist...z. B. &lt;font color=#0000FF&gt;Glatthaar, &lt;b&gt;Lilac&lt;/b&gt;-Gold&lt;/font&gt; oder &lt;font color=#0000FF&gt;Rex, &lt;b&gt;Lilac&lt;/b&gt;&lt;/font&gt;&lt;/li&gt;&lt;li&gt;Gencode-Eingabe: Bitte geben Sie hier die gewünschten einzelnen &lt;b&gt;Loci&lt;/b&gt; ein, getrennt durch &lt;b&gt;Kommata&lt;/b&gt;...z. B. &lt;font color=#0000FF&gt;Cc[h], bb, Rxrx&lt;/font&gt;&lt;/li&gt;&lt;/ol&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbschlag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode-Fragmente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouupss...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Das kann für das Datum selbst oder dessen Format gelten.&lt;br&gt;Es wird folgendes Format erwartet:&lt;br&gt;&lt;p&gt;%1&lt;/p&gt;&lt;br&gt;&lt;p&gt;Bitte verbessern Sie Ihre Eingabe!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum der &quot;Frist&quot; ist inkorrekt?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Nachfragedatum ist inkorrekt?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für diese Anfrage ist noch kein Abnehmer gewählt!

Legen Sie den Abnehmer mit dem Knopf &quot;+&quot; rechts neben der Abnehmerliste an (&quot;Neuen Abnehmer anlegen&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnzeigeDataField</name>
    <message>
        <source>ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrekturbuchung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten/Artikel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktueller Bestand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktueller Wert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardpreis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bevorzugter Händler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachbestellen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eigener Verbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbrauch/Verkauf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buchungsdatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kunde:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buchungsart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kommentar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einkauf/Ausgabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Händler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verrechnungswert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch nachbestellen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mindestbestand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offene Bestellung?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppPaths</name>
    <message>
        <source>Ungültiger Bildname: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrivalSave</name>
    <message>
        <source>Geburtsgewicht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArztDlg</name>
    <message>
        <source>Neuen Arzt anlegen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arztdaten bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurzbezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anrede:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mrs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.(Praxis):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.(priv.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Praxisinfo´s,
Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernimmt vorgenommene Änderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben noch keine Kurzbezeichnung in die Arztliste
eingegeben?!
Tragen sie in die Listenzeile bitte eine eigene Bezeichnung ein!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie haben die Kurzbezeichnung für diesen Arzt geändert?!&lt;p&gt;Diese Bezeichnung &lt;b&gt;existiert&lt;/b&gt; allerdings bereits!!&lt;/p&gt;&lt;p&gt;Bitte ändern Sie die Bezeichnung!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Die Kurzbezeichnung für diesen Arzt &lt;b&gt;existiert&lt;/b&gt; bereits!!&lt;/p&gt;&lt;p&gt;Bitte ändern Sie die Bezeichnung!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArztWidget</name>
    <message>
        <source>Ärzte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fon (Praxis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fon (privat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Praxisinfo´s,
Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Straße:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;PLZ/Wohnort:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;E-Mail:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;mailto:%4&quot;&gt;%4&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;HP:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Daten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Daten zum Bearbeiten vorhanden?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hmm...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Arztdaten zum Löschen vorhanden?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie beabsichtigen die markierten Arztdaten zu löschen!
Diese Daten sind unwiderruflich verloren!
Die Krankheitseinträge, die diesen Arzt nennen, bleiben erhalten, jedoch ohne Arzt.
Trotzdem löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelöscht...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Arztdaten wurden gelöscht!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuftragsDlg</name>
    <message>
        <source>Das Auftragsbuch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Funktionen sind über einen Klick mit der rechten Maustaste auf die Listeneinträge zugänglich!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auftragsbuch schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabetiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Tiere, die noch nicht abgegeben, übernommen oder verstorben sind: die Jungtiere und die Stammtiere mit dem Status &quot;zur Abgabe&quot;. Hier wird reserviert, bezahlt und abgegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anfragen Ihrer Abnehmer nach einem Tier. Zu jeder Anfrage lassen sich die passenden Abgabetiere suchen und reservieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle reservierten Tiere mit Abnehmer, Termin und Bemerkungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten Ihrer Abnehmer mit ihren Tieren; hier werden auch die Abgabeblätter ausgegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle abgegebenen Tiere, nach Jahren geordnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Seite: was die Fenster und die Symbole des Auftragsbuchs bedeuten.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AusKontoDlg</name>
    <message>
        <source>Ausgabe-/Einkaufsbuchung eingeben...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe-/Einkaufsbuchung bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkäufer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listet alle Einträge der Quibu-Kategorie:&lt;br&gt;&lt;center&gt;&lt;b&gt;Herkunft&lt;/b&gt;&lt;/center&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listet alle Einträge der Quibu-Kategorie:&lt;br&gt;&lt;center&gt;&lt;b&gt;Ärzte&lt;/b&gt;&lt;/center&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listet alle Einträge der Quibu-Kategorie:&lt;br&gt;&lt;center&gt;&lt;b&gt;Extra Adressen&lt;/b&gt;&lt;/center&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...sofort komplett verbraucht (d.h. als verbraucht gegenbuchen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entweder wurden für den Artikel keine Preise festgelegt
oder es konnte kein gültiger Artikel gefunden werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der angesetzte Preis ist trotz neuer Mengenangabe unverändert.
Wollen Sie den Preis noch anpassen oder fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verrechnungswert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Verhältnis von Menge/Preis entspricht nicht dem des Bestands.

Soll für die Änderung der Menge der Verrechnungswert des Gesamtbestands (%1 %2)
herangezogen werden oder dieser Werte: %3/%4 = %5 %6?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verrechnungswert d. Bestands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;aktuelle Werte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AusKontoListView</name>
    <message>
        <source>Verkäufer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtausgaben:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORREKTURBUCHUNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sofortverbrauch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu diesem Einkauf gehört die automatische Gegenbuchung des Sofortverbrauchs.

Sollen beide Buchungen gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, beide löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach dem Löschen dieses Einkaufs wäre der Bestand des Artikels kleiner als Null (%1).

Trotzdem löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Ausgabe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Ausgabe soll angezeigt werden?

Bitte markieren Sie den Eintrag, den Sie betrachten wollen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoSicherung</name>
    <message>
        <source>Quiekbuch II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die automatische Sicherungskopie vor dem Öffnen von Quiekbuch II gestartet werden?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, keine Sicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielverzeichnis/Laufwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Zielverzeichnis/Laufwerk ist ungültig!

      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Der Sicherungsvorgang wurde abgebrochen. Bitte überprüfen Sie Ihre Eingabe
im Hauptmenü unter &quot;Datei&quot;-&quot;Konfiguration/Sicherung&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfolgreich...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie wurde erfolgreich durchgeführt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überschreiben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die vorhergehende Datensicherung soll wirklich überschrieben werden?

Sie können diese Sicherungseinstellungen im Menü &quot;Einstellungen-Automatische Sicherungskopie&quot;
jederzeit ändern bzw. anpassen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, überschreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, andere Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Sicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivierungsfortschritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>BackDirectDlg</name>
    <message>
        <source>Rückkauf/Rücknahme...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An-/Verkauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer/Kommentar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkauf/Abgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücknahme/-kauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die Rücknahme/den Rückkauf wirklich dauerhaft entfernen?
ACHTUNG: Der ursprüngliche Abgabeeintrag wird nicht automatisch wieder eingesetzt!
Daher tragen Sie bitte per Hand die ursprünglichen Abgabedaten in die entsprechenden Felder ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackKonfHintDlg</name>
    <message>
        <source>Sicherungskopie erstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Konf. ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sicherungskopie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackModDlg</name>
    <message>
        <source>Rücknahme/-kauf-Daten ändern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackTierDlg</name>
    <message>
        <source>Abgabedaten ändern für das Tier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen Haken setzen, sofern das abgegebene Tier
zurückgenommen oder zurückgekauft wurde....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...zurückgekauft/-genommen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabetermin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Rückkaufdatum ist inkorrekt?!
Das kann für das Datum selbst oder dessen Format gelten.
Es wird folgendes Format erwartet:

TT.MM.JJJJ

Bitte verbessern Sie Ihre Eingabe!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Rückkauf-Betrag ist inkorrekt!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackgroundAttrDlg</name>
    <message>
        <source>Hintergrund....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrundbild einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrundfarbe einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestreckt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skaliert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie ein Hintergrundbild...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildformate (*.bmp;*.png;*.jpg;*.mng;*.tiff;*.svg;*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>Sicherungskopie...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivierungsfortschritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie wurde erfolgreich erstellt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherungskopie anlegen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie ein Verzeichnis/Laufwerk in dem/auf dem die Sicherungskopie erstellt werden soll...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter dem Namen %1 würde die Sicherungskopie überschrieben, die wiederhergestellt werden soll (%2), oder ihre Bilder.

Bitte wählen Sie einen anderen Namen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupDlg</name>
    <message>
        <source>Automatische Sicherung...Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Datensicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen für die Datensicherung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielverzeichnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beim Programmstart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherung überschreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherung als neue Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überschreiben bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meldung/Abfrage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vor Beginn der Sicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach erfolgreicher Beendigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusätzlich zu sichernde Dateien:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafiken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AKTIVIERT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deaktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie ein Verzeichnis/Laufwerk in dem/auf dem die Sicherungskopie erstellt werden soll...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupFiles</name>
    <message>
        <source>Die Datei %1 konnte nicht ersetzt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht nach %2 kopiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner zum Prüfen konnte nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie lässt sich nicht vollständig zurücklesen und wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter diesem Namen steht keine Sicherungskopie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter diesem Namen steht weiter die frühere Sicherungskopie mit ihren Bildern (%1, %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter diesem Namen steht weiter die frühere Sicherungskopie (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter diesem Namen steht jetzt die neue Sicherungskopie der Tabellen (%1), aber ohne Bilder: Die früheren Bilder (%2) wurden entfernt, weil sie nicht zu diesen Tabellen gehören.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter diesem Namen steht jetzt die neue Sicherungskopie der Tabellen (%1), aber ohne Bilder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter diesem Namen steht jetzt die neue Sicherungskopie (%1), doch ob sie ganz auf dem Datenträger ist, ist nicht sicher.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Es fehlt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es fehlen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne ihre Tabelle: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Tabelle von Quiekbuch II: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie ist keine vollständige Sicherung der Datenbank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Tabellen fehlten in der Sicherungskopie und sind jetzt leer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank konnte nicht geschlossen werden.
Die Sicherungskopie wurde nicht eingespielt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie konnte nicht eingespielt werden, und die schon verschobenen Dateien konnten nicht zurückgelegt werden.

Bitte beenden Sie Quiekbuch II und starten Sie es neu: Beim Start wird die Wiederherstellung abgeschlossen oder zurückgenommen, und eine Meldung sagt Ihnen, welches von beiden. Bis dahin wird nichts gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie konnte nicht eingespielt werden. Die Tabellen sind unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wiederherstellung der Sicherungskopie
%1
wurde unterbrochen und beim Start zurückgenommen: Die Tabellen sind wieder so, wie sie vor der Wiederherstellung waren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wiederherstellung der Sicherungskopie
%1
wurde unterbrochen und beim Start abgeschlossen: Die Tabellen sind jetzt die der Sicherungskopie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederherstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank konnte nicht geschlossen werden.
Die Sicherheitskopie wurde nicht eingespielt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherheitskopie konnte nicht eingespielt werden, und die schon verschobenen Dateien konnten nicht zurückgelegt werden.

Beim nächsten Start wird das Einspielen abgeschlossen oder zurückgenommen, und eine Meldung sagt Ihnen, welches von beiden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherheitskopie konnte nicht eingespielt werden. Die Tabellen sind unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte lauffähige Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Einspielen der letzten lauffähigen Version aus
%1
wurde unterbrochen und beim Start abgeschlossen: Die Tabellen sind jetzt die der Sicherheitskopie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Einspielen der letzten lauffähigen Version aus
%1
wurde unterbrochen und beim Start zurückgenommen: Die Tabellen sind wieder so, wie sie vor dem Einspielen waren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine unterbrochene Änderung der Tabellen konnte nicht zurückgenommen werden (Datei %1). Damit keine Tabelle über einer halb zurückgenommenen Änderung gelesen oder geschrieben wird, öffnet Quiekbuch II die Datenbank nicht.

Bitte prüfen Sie den Datenträger und die Zugriffsrechte der Datei und starten Sie das Programm neu: Beim Start wird die Änderung zurückgenommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine unterbrochene Wiederherstellung einer Sicherungskopie konnte weder abgeschlossen noch zurückgenommen werden. Damit keine Tabelle verloren geht, öffnet Quiekbuch II die Datenbank nicht.

Bitte prüfen Sie den Datenträger und starten Sie das Programm neu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupSummary</name>
    <message>
        <source>inklusive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color=#00A400&gt;aktiviert&lt;/font&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color=#FF0000&gt;deaktiviert&lt;/font&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>immer als neue Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>überschreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt bgcolor=#E1E1E1&gt;&lt;font size=+1&gt;&lt;b&gt;Aktuelle Konfiguration&lt;/b&gt;&lt;/font&gt;&lt;ul&gt;&lt;li&gt;Automatische Sicherung %1 %2&lt;/li&gt;&lt;li&gt;Ablage: %3&lt;/li&gt;&lt;li&gt;Speichern: %7&lt;/li&gt;&lt;li&gt;Zielverzeichnis: &lt;font color=#0000CC&gt;&lt;b&gt;%8&lt;/b&gt;&lt;/font&gt;&lt;/li&gt;&lt;li&gt;%4 Bilder, %5 Grafiken, %6 Designs&lt;/li&gt;&lt;/ul&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseDataForm</name>
    <message>
        <source>Zuchtname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiblich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>männlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kastrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Zeigt das Alter des Tiers in folgender Schreibweise:&lt;br&gt;&lt;b&gt;1/6/2&lt;/b&gt; &lt;br&gt;(entspricht: 1 Jahr/6 Monate/2 Wochen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Öffnet das Namensvorschlags-Fenster...&lt;ul&gt;&lt;li&gt;Mit der rechten Maustaste auf einen geeigneten Namen klicken&lt;/li&gt;&lt;li&gt;Im Menü den Punkt &quot;Namen als Eingabe übernehmen und Fenster schließen&quot; wählen&lt;/li&gt;&lt;li&gt;Fertig!&lt;/li&gt;&lt;/ul&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe von Zuchtbuch-/Ohrmarkennummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtbuch-Nr.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlägt automatisch eine neue Zuchtbuch-/Ohrmarkennummer vor!
Vorgaben in den Einstellungen ampassbar:
Präfix-ZAHL-Postfix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip-Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farb- und Fellvarietät ändern bzw. einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbschlag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouupss...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Ihre Eingabe ist unvollständig!&lt;/nobr&gt;&lt;br&gt;Es wird ein Name erwartet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Ihre Eingabe ist unvollständig!&lt;/nobr&gt;&lt;br&gt;Es wird die Angabe von Rasse und Farbschlag erwartet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Geburtsdatum ist inkorrekt?!&lt;br&gt;Das kann für das Datum selbst oder dessen Format gelten.&lt;br&gt;Es wird folgendes Format erwartet:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;Bitte verbessern Sie Ihre Eingabe!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Geburtsdatum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseImportSave</name>
    <message>
        <source>unbek.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseImportWidget</name>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oupss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Es ist nicht möglich zwei Tiere mit gleichem Namen anzulegen!? Versuchen Sie es doch mit einem Zahlanhang&lt;br&gt;&lt;br&gt;statt &lt;b&gt;%1&lt;/b&gt; z.B. &quot;&lt;b&gt;%2 IV&lt;/b&gt;&quot;.&lt;br&gt;&lt;br&gt;Ändern Sie bitte den Namen!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter des neuen Tiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Züchter festgelegt.

Import trotzdem fortsetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für den neuen Züchter ist keine freie Bezeichnung zu finden. Bitte wählen Sie einen bekannten Züchter oder benennen Sie einen um.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtbuchnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus Wurfstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaumConfDialog</name>
    <message>
        <source>Ahnen-Design...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbek.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaumImportWidget</name>
    <message>
        <source>VB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname/Züchter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verstorben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZB-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auszeichnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VGrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiblich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>männlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaumPreviewDlg</name>
    <message>
        <source>Zuordnung/Anlegen von Ahnentieren/Züchtern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Klicken Sie mit der rechten Maustaste auf das Tier, das Sie zuordnen oder neu anlegen wollen.&lt;br&gt;&lt;b&gt;Beachten Sie:&lt;/b&gt;&lt;ol&gt;&lt;li&gt;Um ein Tier neu übernehmen zu können, muß zuvor der Züchter festgelegt werden&lt;/li&gt;&lt;li&gt;Übernehmen Sie z. B. den Vater als bereits bekanntes Tier aus Ihrer Datenbank, so sind auch alle nachfolgenden Ahnen bereits bekannt und müssen nicht mehr zugeordnet werden&lt;/li&gt;&lt;/ol&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname/Züchter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verstorben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZB-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auszeichnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VBbez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle &quot;Unbekannten&quot; als NEU markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle &quot;Unbekannten&quot;-Ahnen und -Züchter werden als &quot;Neu-Eintrag&quot; markiert!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kein Stammbaum importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import &amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier neu anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter neu anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anrede:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anschrift:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ist der Züchter mit der Import-Bezeichnung
%1
derselbe, der unter dieser Bezeichnung in Ihrer Datenbank eingetragen ist?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, bitte neu anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Datenbank nennt andere Eltern als die Datei; Ihre Einträge bleiben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht eingetragen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaumSizeDialog</name>
    <message>
        <source>Ahnenfelder-Breite...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passen Sie hier die Ahnenfelder in der Breite an:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahnen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannt:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaumWidget</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FREMDZUCHT-Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterschrift:   _____________________________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Stammbaum konnte nicht ausgegeben werden auf:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BeckenOverviewWindow</name>
    <message>
        <source>Käfige - Übersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gereinigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage bis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nächste Reinigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zycl.[d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Käfig/Stall anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag bearbeiten...Details anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einträge öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einträge schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käfig-/Stalldaten des markierten Eintrags ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Käfig-/Stalldaten und -belegungen ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammdaten des Tiers aufrufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Wurf/Jungtier wechseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier wechselt Käfig/Stall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heute gereinigt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gereinigt am...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käfig-/Stallverwaltung schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Käfig/Stall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gehe zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reinigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stamm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unbesetzt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigungsdatum...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hmmmm...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie müssen den Käfig-/Stalleintrag markieren, dessen Datensatz gelöscht werden sollen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie beabsichtigen den Käfig/Stall &lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;aus der Liste zu löschen?&lt;br&gt;Alle zugehörigen Daten gehen verloren!&lt;br&gt;&lt;p&gt;Wirklich löschen?&lt;/p&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz wurde nicht gefunden?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtiere?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diesem Stammtier sind noch Jungtiere zugeordnet!
Sollen diese mit der Mutter den Käfig/Stall wechseln oder verbleiben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wechseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verbleiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nächst. Reinigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zyklus [Tage]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersicht Käfige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käfige - %1 inkl. Belegung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersicht Käfige inkl. Belegung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BeckenParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Übersicht - Käfigbelegung und -daten&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Übersicht - Käfigbelegung und -daten&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Käfigbelegung und -daten&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Käfigbelegung und -daten&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr bgcolor=#EFEFEF&gt;&lt;td colspan=4 align=&quot;center&quot;&gt;&lt;font size=+1&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/font&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Streumenge&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;letzte Reinigung&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Reinigungszyklus&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3 Liter&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5 Tage&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FDFEEB&gt;&lt;td align=&quot;center&quot;&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#F8FBCA&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stamm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td colspan=5 align=&quot;center&quot;&gt;&lt;b&gt;Belegung&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Status&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Name&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Geschlecht&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Farbschlag&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;geboren am&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#F0F0FF&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BemseFrame</name>
    <message>
        <source>&lt;qt&gt;ID: &lt;b&gt;%1&lt;/b&gt;%2:&lt;br&gt;%3&lt;br&gt;%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klick mich an um ein Vollbild anzuzeigen!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BemseWidget</name>
    <message>
        <source>Klick mich an um ein Vollbild anzuzeigen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen zum Wurf und Gruppenbild der Jungtiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen und Photos zu den einzelnen Jungtieren:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BestandDlg</name>
    <message>
        <source>Bestand/Artikel eingeben bzw. ändern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand korrigieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Bestandsangabe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Bestand angegeben!

Soll der Bestand automatisch auf &quot;0&quot; gesetzt werden oder
wollen Sie einen anderen Bestand einsetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, anderen Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Bitte verwenden Sie für die Mengenangabe folgendes Format:&lt;br&gt;&lt;br&gt;&lt;p&gt;z.B. &lt;b&gt;112.99&lt;/b&gt; oder einfach &lt;b&gt;55&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;p&gt;Bitte verwenden Sie einen Punkt zum Kenntlichmachen der Dezimalstellen!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BestandListView</name>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver.-Wert [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mindestmenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand &amp;bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcher Bestand/Artikel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen Bestand/Artikel wollen Sie bearbeiten?

Bitte markieren Sie den Eintrag, den Sie bearbeiten wollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier-Datenblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vom %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BestellDlg</name>
    <message>
        <source>Bestellung eingeben bzw. ändern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellung korrigieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mindestmenge unterschritten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BestellListView</name>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minusbestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevorzugter Händler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Bestellung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Bestellung wollen Sie bearbeiten?

Bitte markieren Sie den Eintrag, den Sie bearbeiten wollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offene Bestellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vom %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BezahlDlg</name>
    <message>
        <source>Reservierung/Bezahlstatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahlung/Bezahlstatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Abnehmer eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markieren Sie bitte den Bezahlstatus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtpreis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...nicht bezahlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...bezahlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...Anzahlung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betrag ist inkorrekt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtbetrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Gesamtbetrag ist inkorrekt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Anzahlung von 1111 wird als &quot;vollständig bezahlt&quot; gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BloodWidget</name>
    <message>
        <source>  Geschwister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Halbgeschwister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Junge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Enkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Urenkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Alle (Hierarchie)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ahnen (Hierarchie)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwandschaftslisten (Plan/Hierarchie):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwandtschaftsgrad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbgebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbliche Unterscheidung der Geschlechter: an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verw. Beziehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter/Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Wurf/Jungtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammdaten aufrufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompletten Ast öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ast schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne Daten des Züchters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne Daten des Abnehmers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dubletten: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Väterlicherseits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mütterlicherseits: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halbschwester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halbbruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste gekürzt: Ahnen bis zur %1. Generation (höchstens %2 Zeilen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahnenkette abgebrochen: ein Tier ist als sein eigener Vorfahr eingetragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ur-</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoxStyleEditor</name>
    <message>
        <source>Geometrie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgerundete Ecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rundung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrund:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbverlauf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links/rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oben/unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdichte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe/Art:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientierung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BreedSide</name>
    <message>
        <source>Rasse-Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurzhaar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langhaar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haarlos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Träger:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;US-Teddy&quot;-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;CH-Teddy&quot;-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rex-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glatthaar-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texel-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merino-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpaka-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skinny-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baldwin-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überträgt diese Rasse in die Liste Ihrer persönlichen Favoriten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben &quot;%1&quot; markiert!
Dies steht im Widerspruch zu Ihrer aktuellen Auswahl.

Die Markierung für &quot;%1&quot; wird entfernt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Langhaartiere können Texel-Träger sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texel-Träger...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben &quot;Texel-Träger&quot; markiert!
Dies steht im Widerspruch zu Ihrer aktuellen Auswahl.
%1
Die Markierung für &quot;Texel-Träger&quot; wird entfernt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie sind im Begriff die aktuelle Rasse zu ändern!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefinierte Rasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode geändert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihr Eingriff in den Gencode der Rassemerkmale führt zur Änderung der Rasse- oder Trägerbezeichnung!

Soll die Bezeichnung geändert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, beibehalten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BreederSelectDlg</name>
    <message>
        <source>Zuordnung Züchter/Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste bekannter Züchter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgabewerte.....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;table bgcolor=#FFFFFF border=0&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bezeichnung:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Anrede:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Anschrift:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie soll es weitergehen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;a)&lt;/b&gt; Züchter einfach...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...&amp;neu anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;b)&lt;/b&gt; Bekannten Eintrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...aus der &amp;Liste wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus Gesamtliste ausgewählten Züchter übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;c)&lt;/b&gt; Gar nichts tun...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...&amp;abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgang abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen bekannten Züchter ausgewählt!
Wollen Sie die Auswahl wiederholen oder abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nochmal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Breeding</name>
    <message>
        <source>Käfig:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt einen neuen Käfig/Stall und belegt ihn
mit dem aktuell geöffneten Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Käfig-/Stallübersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Käfig/Stall?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Tier wird seiner Behausung beraubt, korrekt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Käfig?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Tier wird seiner Behausung beraubt, korrekt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Tier kommt in einen anderen Käfig?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die neue Behausung für das aktuelle Tier übernommen werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonTexts</name>
    <message>
        <source>&amp;Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CabArchive</name>
    <message>
        <source>Die Sicherungskopie %1 existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie %1 kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie %1 ist beschädigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie %1 konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie %1 enthält nicht alle Dateien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 wurde nicht vollständig entpackt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Entpacken entstand die unerwartete Datei %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt keine Dateien, die gesichert werden könnten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie %1 enthält unzulässige Dateinamen und wird nicht entpackt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie %1 enthält keine passenden Dateien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner zum Entpacken ist nicht leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie %1 konnte nicht entpackt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CabWriter</name>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 wurde während der Sicherung verändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie %1 konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu viele oder zu große Dateien für eine Sicherungskopie.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcWidget</name>
    <message>
        <source>für das Jahr %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>für %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>für den Zeitraum %1 bis %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einahme/Überschuß-Rechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahme * Ausgabe * eigener Verbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier verkauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier verkauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier gekauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbrauch/Verkauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalkulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahme/Ausgabe/eigener Verbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anzeigen von: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten/Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verk./gek. Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorien zusammenfassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel/Posten zusammenfassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        eigener Verbrauch:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        Ausgaben:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;&lt;font color=red&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt;  %2&lt;/nobr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;&lt;font color=#005300&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt;  %2&lt;/nobr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;&lt;font color=#1C1FA6&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt;  %2&lt;/nobr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;&lt;font size=+1&gt;&lt;b&gt;Erlös:&lt;/b&gt;&lt;/font&gt;    &lt;font color=#1F2989&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; %2&lt;/nobr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;&lt;font size=+1&gt;&lt;b&gt;Verlust:&lt;/b&gt;&lt;/font&gt;    &lt;font color=red&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; %2&lt;/nobr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Tier wechseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel/Posten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>&lt;li&gt;Käfig-/Beckenreinigung&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Würfe&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Tiere Zugänge&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Tiere Abgänge&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Todesfälle&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Reservierungen&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Termine&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Gasttiere/Notfälle&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeige das Jahr %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahr weiter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahr zurück...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Termin eintragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeige Monatsdetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeige Tagestermine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Selection state found!</source>
        <translation>Kein Tag ausgewählt!</translation>
    </message>
    <message>
        <source>La vostra nota (Mass. 110 char.)</source>
        <translation>Ihre Notiz (max. 110 Zeichen)</translation>
    </message>
    <message>
        <source>Nota:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>No item found, Select date to reserve...</source>
        <translation>Keine Notiz vorhanden, bitte zuerst einen Tag mit einer Notiz versehen...</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa - Apri file</source>
        <translation>Import - Datei öffnen</translation>
    </message>
</context>
<context>
    <name>CalendarBrowser</name>
    <message>
        <source>%1%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarDlg</name>
    <message>
        <source>Datum festlegen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum ist ungültig!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarEntries</name>
    <message>
        <source>notruf_pic.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>urlaub_pic.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weder_noch.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufenthalts-Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;%1cal_becken_now.png&quot;&gt;&lt;a href=&quot;BECK:%2&quot;&gt;%3&lt;/a&gt; reinigen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;%1cal_becken.png&quot;&gt;Letzte Reinigung: &lt;a href=&quot;BECK:%2&quot;&gt;%3&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;%1cal_wurf.png&quot;&gt;&lt;a href=&quot;WF:%2j&quot;&gt;Wurf&lt;/a&gt; &quot;%5&quot; von &lt;a href=&quot;ID:%3&quot;&gt;%4&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;%1cal_res.png&quot;&gt;Termin: &lt;a href=&quot;ID:%2&quot;&gt;%5&lt;/a&gt; reserviert von &lt;a href=&quot;AB:%3&quot;&gt;%4&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;%1cal_ab.png&quot;&gt;Abgabe von &lt;a href=&quot;ID:%2&quot;&gt;%3&lt;/a&gt; an &lt;a href=&quot;AB:%4&quot;&gt;%5&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;%1cal_erhalten.png&quot;&gt; &lt;a href=&quot;ID:%2&quot;&gt;%3&lt;/a&gt; erhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;%1cal_tod.png&quot;&gt;&lt;a href=&quot;ID:%2&quot;&gt;%3&lt;/a&gt; verstorben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;%1%4&quot;&gt;&lt;a href=&quot;ID:%2&quot;&gt;%3&lt;/a&gt; aufgenommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;%1%2&quot;&gt;&lt;a href=&quot;ID:%3&quot;&gt;%4&lt;/a&gt; %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;%1&quot;&gt;&lt;a href=&quot;DD://%2:%3@%5&quot;&gt;%4&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beckenreinigung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgaben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Tiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todesfälle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notfall-/Urlaubs-/Gasttiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=2&gt;&lt;h2&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/h2&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;%1cal_becken_now.png&quot;&gt;&lt;/td&gt;&lt;td&gt;%2 reinigen!&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;%1cal_becken.png&quot;&gt;&lt;/td&gt;&lt;td&gt;Letzte Reinigung: %2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;%1cal_wurf.png&quot;&gt;&lt;/td&gt;&lt;td&gt;Wurf von %2&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;%1cal_res.png&quot;&gt;&lt;/td&gt;&lt;td&gt;Termin: %3 reserviert von %2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;%1cal_ab.png&quot;&gt;&lt;/td&gt;&lt;td&gt;Abgabe von %2 an %3&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;%1cal_erhalten.png&quot;&gt;&lt;/td&gt;&lt;td&gt;%2 erhalten&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;%1cal_tod.png&quot;&gt;&lt;/td&gt;&lt;td&gt;%2 verstorben&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;%1%3&quot;&gt;&lt;/td&gt;&lt;td&gt;%2 aufgenommen&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;%1%2&quot;&gt;&lt;/td&gt;&lt;td&gt;%3 %4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;Uhrzeit: %1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;img src=&quot;%1&quot;&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;%5&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;Kategorie: %3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarExtDlg</name>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahresübersicht: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganzjahres-Übersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Fakten/Daten sollen angezeigt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckt die Monatsübersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließt den Kalender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalender für %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Termin anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termine bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagesplan drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monatsplan drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Bearbeiten eines Termins klicken Sie bitte einfach mit der linken Maustaste
auf den Termin-&quot;Link&quot; (blauer unterstrichener Text).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+2&gt;Kalenderblatt für &lt;b&gt;%1 %2&lt;/b&gt;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font size=+2&gt;Kalenderblatt für den &lt;b&gt;%1. %2 %3&lt;/b&gt;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>Die Datei ist keine Kalenderdatei: sie enthält keinen Base64-Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist keine Kalenderdatei: die Kennung am Anfang fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kalenderdatei hat eine unbekannte Version (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kalenderdatei ist beschädigt oder unvollständig: der Kopf ist unlesbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kalenderdatei ist beschädigt oder unvollständig: nach %1 Notiz(en) folgt ein unlesbarer Eintrag.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashBookCommands</name>
    <message>
        <source>Problem?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Finanzprogramm ist nicht sichtbar?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificateData</name>
    <message>
        <source>%1$$%2$$%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUS FREMDZUCHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificatePage</name>
    <message>
        <source>Der Abstammungsnachweis konnte nicht ausgegeben werden auf:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartWidget</name>
    <message>
        <source>Das Diagramm konnte nicht gedruckt werden auf:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanDlg</name>
    <message>
        <source>Käfige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streumenge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letzte Reinigung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigungszyklus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Liter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgang abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouupss...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum ist inkorrekt?!
Das kann für das Datum selbst oder dessen Format gelten.
Es wird folgendes Format erwartet:

TT.MM.JJJJ

Bitte verbessern Sie Ihre Eingabe!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Käfig mit dieser Bezeichnung existiert bereits!
Bitte wählen Sie eine andere Bezeichnung!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Bezeichnung für den Stall/Käfig ein!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben Änderungen/Eingaben vorgenommen?!
Sollen diese übernommen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoParentSelectDlg</name>
    <message>
        <source>Weiblicher Zuchtpartner...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männlicher Zuchtpartner...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Fremdzuchttier anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Name:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Zuchtname:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%2&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Rasse/Farbe:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Geschlecht:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;geboren:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColTransDlg</name>
    <message>
        <source>Your Personal List</source>
        <translation>Eigene Liste</translation>
    </message>
    <message>
        <source>Your Names</source>
        <translation>Eigene Namen</translation>
    </message>
    <message>
        <source>Original:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernimmt die Übersetzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genotype</source>
        <translation>Genotyp</translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Übersetzung konnte keinem Eintrag zugeordnet werden!
KEINE SICHERUNG MÖGLICH...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Übersetzung?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihr Eingabefeld ist leer!
Bitte geben Sie einen gültigen Text ein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorBase</name>
    <message>
        <source>ChT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TdT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown color (German: %1)</source>
        <translation>unbekannte Farbe (deutsch: %1)</translation>
    </message>
    <message>
        <source> - Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalmatiner/Schimmel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannte Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Fox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Satin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH-Teddy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US-Teddy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langhaar </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-Langhaar </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunkarya </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunkarya ohne-Modifikator </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curly-Abyssinian </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curly-Abyssinian ohne-Modifikator </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curly </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rosetten/Wirbel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rosetten-/Wirbel-ohne-Modifikator </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rex </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crested </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannte Rasse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorInput</name>
    <message>
        <source>Auswahl von Rasse und Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt-Vorschau...so werden Rasse/Farbe im Programm erscheinen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode (red.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Bitte korrigieren Sie jeden fehlerhaften Locus per Hand
oder durch Doppelklicken mit der Maus auf den Locus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbgene...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rassegene...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppelt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Farbe mit dieser Bezeichnung existiert bereits in der Favoritenliste!
Bitte vergeben Sie einen anderen Farbnamen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoriten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe erfolgreich in die Liste der Favoriten übertragen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Rasse mit dieser Bezeichnung existiert bereits in der Favoritenliste!
Bitte vergeben Sie einen anderen Rassenamen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse erfolgreich in die Liste der Favoriten übertragen!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorPage</name>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Wählen Sie &lt;b&gt;Rasse&lt;/b&gt; und &lt;b&gt;Farbschlag&lt;/b&gt; des Tiers.&lt;html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Wahrscheinlich ist es erforderlich den &lt;b&gt;Gencode&lt;/b&gt; anzupassen.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbschlag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augenfarbe:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourBuilder</name>
    <message>
        <source>Grundfarben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a[-]-Faktor: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Zeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißscheckung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteil unter 50% </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e[p]-Farbzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourSide</name>
    <message>
        <source>Farben-Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschlag basteln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelbverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agouti:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfarbig:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tan/Fox:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;oder wählen Sie Mehrfarbigkeit nach &lt;b&gt;Namens-Schema&lt;/b&gt;:&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überträgt diese Farbe in die Liste Ihrer persönlichen Favoriten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefinierter Farbschlag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConOptionsDlg</name>
    <message>
        <source>Einstellungen - Inhaltsverzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design für Spalte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w/m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtgruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaltenausrichtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linksbündig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechtsbündig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie eine Schrift...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jessy%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tassilo%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiblich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>männlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peruaner, Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peru...-Gruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stall, Nr.%1, Hinterzimmer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&lt;html&gt;&lt;h1&gt;&lt;center&gt;&lt;font color=#0000FF&gt;FERTIG!&lt;/font&gt;&lt;/center&gt;&lt;/h1&gt;&lt;table border=0 cellpadding=5 cellspacing=5&gt;&lt;tr&gt;&lt;td&gt;Gratulation, Sie haben alle notwendigen Daten des neuen Tiers erfasst! &lt;p&gt;Angaben zu Stammbaum, Würfen, Auszeichnungen etc. können Sie im Hauptprogramm vornehmen!&lt;br&gt;&lt;p&gt;Sofern Sie die Daten jetzt in die Datenbank übernehmen wollen, drücken Sie bitte den Knopf &quot;&lt;b&gt;Abschließen&lt;/b&gt;&quot;.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConditionWidget</name>
    <message>
        <source>Körperbau/-daten, Fehler zeigen/verbergen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körperbau/-daten, Fehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körperbau/-daten verborgen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtskontrollfenster zeigen/verbergen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtskontrolle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtskontrolle verborgen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krankheitsfenster zeigen/verbergen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krankheiten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krankheiten verborgen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactDialog</name>
    <message>
        <source>&lt;qt&gt;&lt;table width=100%&gt;&lt;tr&gt;&lt;td bgcolor=#FFF2D9&gt;&lt;h3&gt;&lt;center&gt;%1&lt;/center&gt;&lt;/h3&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;hr&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;HK:%4&quot;&gt;%5&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Rasse/Farbe:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;ZBNr.:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%9&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wichtige Informationen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;table width=100%&gt;&lt;tr&gt;&lt;td bgcolor=#FFF2D9&gt;&lt;h3&gt;&lt;center&gt;Kein Tier ausgewählt...&lt;/center&gt;&lt;/h3&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;hr&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;HK:%4&quot;&gt;&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Rasse/Farbe:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfe/Verpaarungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen von:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Springe zu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Mit dieser Funktion haben Sie die Möglichkeit die komplette Datenbank nach Daten des ausgewählten Tieres zu durchsuchen:&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stammbaum&lt;/b&gt;, ERSTMALS &lt;font color=&quot;red&quot;&gt;&lt;b&gt;reverse Suche&lt;/b&gt;&lt;/font&gt; nach Vorkommen eines Tieres in den Stammbäumen aller anderen Tiere. Aus Gründen der Übersichtlichkeit nur bis Urgroßelternschaft&lt;/li&gt;&lt;li&gt;Beteiligung an &lt;b&gt;Würfen&lt;/b&gt;...vorallem interessant für &lt;font color=&quot;blue&quot;&gt;&lt;b&gt;Fremdzuchttiere&lt;/b&gt;&lt;/font&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;Verpaarungsvermerke&lt;/b&gt;, separat aufgelistet sofern erfolglos, direkt bei dem entsprechenden Wurfeintrag sofern erfolgreich...vorallem interessant für &lt;font color=&quot;blue&quot;&gt;&lt;b&gt;Fremdzuchttiere&lt;/b&gt;&lt;/font&gt;&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstelle Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Wurf/Verpaarungs-Einträge öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Wurf/Verpaarungs-Einträge schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welches Tier?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte markieren Sie das Tier, dessen Daten angezeigt werden sollen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutter von  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater von  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GM von  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GV von  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UGM von  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UGV von  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, erfolgreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, ---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verpaarung:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactLinks</name>
    <message>
        <source>Link...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Link wird nicht geöffnet:
%1

Geöffnet werden nur Internetadressen (http, https) und E-Mail-Adressen ohne Zusätze.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverWidget</name>
    <message>
        <source>Deckblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skaliert das Deckblatt zwischen
Vollansicht und 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menü mit allen Gestaltungs-/Designfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PDF-Dokument erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als &amp;Grafik speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel bearbeiten/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untertitel bearbeiten/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo/Bild-Hauptbereich konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo/Bild-Hauptbereich ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchterdaten-Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchterdaten ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafik/Logo/Bild auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafik/Logo/Bild ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das zu ladende Bild/Logo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildformate (*.jpg;*.bmp;*.png;*.tiff;*.svg;*.gif;*.mng)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DDPaint</name>
    <message>
        <source>gedeckt am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nächster Decktermin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trennung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataBlockRows</name>
    <message>
        <source> Gencode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataPage</name>
    <message>
        <source>Jungtierdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Vervollständigen Sie bitte sofern notwendig &lt;b&gt;Name&lt;/b&gt;, &lt;b&gt;Geschlecht&lt;/b&gt; und &lt;b&gt;Rasse/Farbschlag&lt;/b&gt;.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammdaten des Tiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Geben Sie bitte &lt;b&gt;Name&lt;/b&gt;, &lt;b&gt;Geburtsdatum&lt;/b&gt; und &lt;b&gt;Geschlecht&lt;/b&gt; ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiblich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>männlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kastrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlägt automatisch eine neue Zuchtbuch-/Ohrmarkennummer vor!
Vorgaben in den Einstellungen ampassbar:
Präfix-ZAHL-Postfix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Die Eingabe des Namens ist verpflichtend.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZB-Nr.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip-Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsdatum...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Geburtsdatum kann kein Geburtsgewicht festgelegt werden!

Das Geburtsgewicht wird nicht gespeichert. Trotzdem weiter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataPageParser</name>
    <message>
        <source>Fehler...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ist dieses Tier gelöscht worden? Datenbankfehler, Abbruch!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Datenblatt für %1&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%2 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Datenblatt für &lt;b&gt;%1&lt;b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/body&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/body&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFF0E1&gt;&lt;font size=+2&gt;&lt;b&gt;Würfe&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFF0E1&gt;&lt;font size=+2&gt;&lt;b&gt;Vater von&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FFF0E1&gt;&lt;td&gt;&lt;font size=+2&gt;&lt;b&gt;Stammdaten&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=1&gt;&lt;tr&gt;&lt;td width=20%&gt;&lt;b&gt;Zuchtbuch-Nr.:&lt;/b&gt;&lt;/td&gt;&lt;td width=80%&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Herkunft:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Farbschlag:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Gencode:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Augenfarbe:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%9&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Chipcode:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fehler:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtgruppe:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geburtsgewicht:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td align=&quot;center&quot; valign=&quot;middle&quot;&gt;&lt;img src=&quot;%1&quot;/&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=2&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;erhalten am:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Preis:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Anmerkungen:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFF0E1&gt;&lt;font size=+2&gt;&lt;b&gt;Haltung&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table border=0 cellpadding=3 cellspacing=1&gt;&lt;tr&gt;&lt;td bgcolor=#F8FFEA colspan=2&gt;&lt;b&gt;Käfig/Becken:&lt;/b&gt;&lt;/td&gt;&lt;td bgcolor=#F8FFEA colspan=2&gt;nicht festgelegt&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table border=0 width=100% cellpadding=3 cellspacing=1&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Käfig/Becken:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2 align=&quot;left&quot;&gt; %1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=4&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;zusammen mit:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Farbschlag&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Geschlecht&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFFFFF&gt;%1&lt;/td&gt;&lt;td bgcolor=#FFFFFF&gt;%2&lt;/td&gt;&lt;td bgcolor=#FFFFFF&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFFFFF colspan=2&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;td bgcolor=#FFFFFF colspan=2&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table border=0 cellpadding=3 cellspacing=1 width=100%&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verstorben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgegeben, dort verstorben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFFFFF colspan=2&gt;&lt;b&gt;Preis:&lt;/b&gt;&lt;/td&gt;&lt;td bgcolor=#FFFFFF colspan=2&gt;%1 %2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verstorben am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ursache:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFF0E1&gt;&lt;font size=+2&gt;&lt;b&gt;Kondition&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table border=0 cellpadding=3 cellspacing=1 width=100%&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Körpergröße:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt; %1 mm&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=4&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Anmerkungen zu Körperbau/Körpermerkmale:&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;%1&lt;td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=4&gt;&lt;b&gt;Krankheiten:&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Datum:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Befund&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Arzt&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Medikation&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFFFFF&gt;%1&lt;/td&gt;&lt;td bgcolor=#FFFFFF&gt;%2&lt;/td&gt;&lt;td bgcolor=#FFFFFF&gt;%3&lt;/td&gt;&lt;td bgcolor=#FFFFFF&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFF0E1&gt;&lt;font size=+2&gt;&lt;b&gt;Inzuchtkoeffizient&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table border=0 cellpadding=3 cellspacing=1 width=100%&gt;&lt;tr&gt;&lt;td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgrund fehlender Ahnendaten kann kein Inzuchtkoeffizient errechnet werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% cellspacing=1 cellpadding=3&gt;&lt;tr&gt;&lt;td bgcolor=#FFF0E1&gt;&lt;font size=+2&gt;&lt;b&gt;Stammbaum&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;center&gt;&lt;img src=&quot;%2&quot;/&gt;&lt;/center&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataSelectDlg</name>
    <message>
        <source>Datenauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Inhalte sollen im Kalenderblatt angezeigt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;b&gt;ACHTUNG&lt;/b&gt;: Die Auswahl an Inhalten, die angezeigt werden sollen,&lt;br&gt;wird sowohl auf die Monats- als auch die Jahresübersicht angewendet&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataTable</name>
    <message>
        <source>Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untertitel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit der Achsen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x-Achse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y-Achse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flitzgraf-Diagramm (*.adg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramme anpassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen auch die Diagramme wiederhergestellt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, so belassen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseCommands</name>
    <message>
        <source>Optimieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie möchten die Datenbankstruktur optimieren?
Die Optimierung erfordert einen Neustart vom Quiekbuch II.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konvertierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Mit Hilfe dieser Funktion haben Sie die Möglichkeit Ihre bestehende Datenbank in das neue Datenbankformat von &lt;b&gt;Quiekbuch IIb&lt;/b&gt; zu überführen.&lt;p&gt;Folgende Vorgehensweise:&lt;br&gt;&lt;ol&gt;&lt;li&gt;wählen Sie ein Verzeichnis auf Ihrem Rechner und geben der Konvertierungsdatei einen Namen&lt;/li&gt;&lt;li&gt;erstellen Sie die Konvertierungsdatei&lt;/li&gt;&lt;li&gt;die erstellte Datei kann anschließend in Quiekbuch IIb integriert werden (Quibu IIb: Hauptmenü-?-Korrektur-Code ... %1)&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Möchten Sie Ihre Datenbank in die Konvertierungsdatei überführen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beendet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konvertierungsdatei erfolgreich erstellt.

Öffnen Sie diese Datei jetzt bitte mit Quiekbuch IIb...
Hauptmenü-?-Korrektur-Code...Eingabe der Zahl %1...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateArithmetic</name>
    <message>
        <source>%1/%2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (1 Tag)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 Tage)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (über 1 Monat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (über %1 Monate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (über 1 Jahr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (über %1 Jahre)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateControlDlg</name>
    <message>
        <source>&lt;qt&gt;%1 liegt in der Zukunft. Ist das korrekt oder wollen Sie den Eintrag ändern?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateDeleteDlg</name>
    <message>
        <source>Termin(e) löschen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Zum Löschen eines Termins klicken Sie bitte einfach mit der linken Maustaste auf den Termin-&quot;Link&quot; (blauer unterstrichener Text).&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;img src=&quot;%1&quot;&gt;&lt;a href=&quot;DD://%2:%3@%5&quot;&gt;%4&lt;/a&gt;&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie wollen diesen Termin wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateDlg</name>
    <message>
        <source>Dieses Datum existiert bereits!
Bitte geben Sie ein anderes Datum ein oder brechen Sie den Vorgang ab,
ändern das bereits bestehende identische Datum und versuchen Sie es erneut.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <source>Anklicken, um das Datum zu bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Anklicken, um &lt;b&gt;kein&lt;/b&gt; Datum zu setzen&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouupss...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum ist inkorrekt?!&lt;br&gt;Das kann für das Datum selbst oder dessen Format gelten.&lt;br&gt;Es wird folgendes Format erwartet:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;Bitte verbessern Sie Ihre Eingabe!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateMultiControlDlg</name>
    <message>
        <source>&lt;qt&gt;&lt;center&gt;&lt;h3&gt;Achtung Datumskonflikte!!!&lt;/h3&gt;&lt;/center&gt;&lt;br&gt;&lt;p&gt;&lt;ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;%1 liegt in der Zukunft. Ist das korrekt oder wollen Sie den Eintrag ändern?&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/ul&gt;&lt;/p&gt;&lt;br&gt;&lt;p&gt;Wollen Sie den Eintrag ändern?&lt;/p&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateQuestionDlg</name>
    <message>
        <source>Datumskontrolle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ä&amp;ndern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateWidgetDlg</name>
    <message>
        <source>Eingabe für den %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priorität:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag vom %1 bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unvollständig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Bezeichnung ist sinnvoll, um ein gezieltes Bearbeiten&lt;br&gt;dieses Eintrags zu ermöglichen.&lt;p&gt;Bitte ergänzen Sie den Eintrag &quot;Bezeichnung!&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Uhrzeit ist inkorrekt!

Bitte geben Sie die Uhrzeit als Stunden und Minuten ein,
z.B. &quot;10:45&quot;, &quot;9.45&quot; oder einfach &quot;1045&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayDelayDlg</name>
    <message>
        <source>Zeitspanne anpassen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitspanne zwischen &lt;b&gt;Geburt&lt;/b&gt; und nächstem &lt;b&gt;Decktermin&lt;/b&gt;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitspanne zwischen &lt;b&gt;Decktermin&lt;/b&gt; und &lt;b&gt;Geburt&lt;/b&gt;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitspanne zwischen &lt;b&gt;Geburt&lt;/b&gt; und &lt;b&gt;Trennung&lt;/b&gt; von der Mutter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitspanne zwischen &lt;b&gt;Geburt&lt;/b&gt; und &lt;b&gt;Abgabe&lt;/b&gt;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inkorrektes internes Handling! Bitte Fenster schließen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...ungefähre Angabe in Tagen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckDateDlg</name>
    <message>
        <source>Zuchtdaten und -termine kalkulieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchttermine ausgehend vom Datum des Zusammensetzens %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum des Zusammensetzens eingeben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe zu den Zuchtterminen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Ausgehend vom Termin des Deckens werden folgende Daten errechnet:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;nächster Decktermin&lt;/b&gt;: Zeitspanne die der Züchter bis zur nächsten Deckung mindestens offenhalten will&lt;/li&gt;&lt;li&gt;&lt;b&gt;Geburt&lt;/b&gt;: der ungefähre Zeitpunkt der Niederkunft&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trennung&lt;/b&gt;: das Datum, an dem die Jungtiere von der Mutter getrennt werden können&lt;/li&gt;&lt;li&gt;&lt;b&gt;Abgabe&lt;/b&gt;: der Termin, an dem frühestens die Abgabe der Jungtiere erfolgen sollte&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;h2&gt;Kann ich die Zeitspannen ändern?&lt;/h2&gt;Die zugrundeliegenden Zeitspannen können den persönlichen Ansprüchen angepasst werden. Wenn Sie den Mauszeiger über die runden weißen Felder mit der Zahlenangabe führen, so wird aus dem Zeiger eine Hand. Klicken Sie bitte auf das Feld und es erscheint ein Fenster, in welchem die Zeitspanne geändert werden kann.&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckblattWidget</name>
    <message>
        <source>Das Deckblatt konnte nicht ausgegeben werden auf:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z.B. RMZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...Untertitel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild/Grafik

AUSGEBLENDET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild/Grafik

Zugang über
Photo/Logo/Grafik-Bereiche konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo/Bild

AUSGEBLENDET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo/Bild

Zugang über
Photo konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DelDlg</name>
    <message>
        <source>Tier löschen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das zu löschende Tier!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Auswahl?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben kein Tier ausgewählt.&lt;br&gt;Wollen Sie das Fenster schließen oder ein Tier auswählen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohhh...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Stammtier konnte nicht zugeordnet werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteCommands</name>
    <message>
        <source>&lt;qt&gt;Sie beabsichtigen den Datensatz folgenden Tiers zu löschen!&lt;p align=center&gt;&lt;font color=darkRed&gt;&lt;b&gt;&lt;h1&gt;%1&lt;/h1&gt;&lt;/b&gt;&lt;/font&gt;&lt;/p&gt;&lt;br&gt;&lt;h2&gt;ACHTUNG! Bitte beachten Sie:&lt;/h2&gt;&lt;p&gt;Falls Wurfeinträge für dieses Tier existieren, so gehen diese Daten vollständig verloren!&lt;/p&gt;&lt;p&gt;Falls dieses Tier Teil eines Stammbaums ist, so wird dieser automatisch verkürzt!&lt;/p&gt;Sie wollen das ausgewählte Tier wirklich löschen?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Für das Tier liegt ein Stammbaum vor.&lt;p&gt;Sollen alle Fremdzuchttiere, die nicht in anderen Stammbäumen auftauchen, gelöscht werden?&lt;br&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nichts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten keine überflüssigen Fremdzuchttiere gefunden werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgende Fremdzuchttiere werden gelöscht:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2, %3 - %4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Sollen diese Fremdzuchttiere wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultat...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, alle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Derivation</name>
    <message>
        <source>Schaltet um zwischen Standardgestaltung und Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckt den Stammbaum (A4/Hochformat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersicht/Erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken...DIN A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Stammtier wechseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle weiteren Funktionen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikale Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontale Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikale Ansicht revers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legende ein-/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe zur Stammbaumerstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;b&gt;A.&lt;/b&gt; Verweilen Sie kurz mit der Maus über einer &quot;Ahnenboxen&quot;, es erscheint ein Feld mit Detailinformationen zu diesem Tier&lt;p&gt;&lt;b&gt;B.&lt;/b&gt; Klicken Sie mit der rechten Maustaste in die rechteckigen &quot;Ahnenboxen&quot;. Es erscheint ein Menü mit den Bearbeitungsfunktionen&lt;ul&gt;&lt;li&gt;&lt;b&gt;Bekannter Ahne:&lt;/b&gt; Möglichkeit zu löschen, beachten Sie, daß der ganze nachfolgende Ast des Stammbaums gelöscht wird&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unbekannter Ahne:&lt;/b&gt; Möglichkeit ein bekanntes Stammtier oder Fremdzuchttier aus Ihrer Datenbank einzufügen. Der Stammbaum dieses Tieres wird automatisch übernommen&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;C.&lt;/b&gt; Zwei weitere wichtige Fragen:&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sie wollen einen Ahnen ersetzen?&lt;/b&gt; Dies funktioniert in zwei Schritten:Löschen Sie diesen Ahnen und fügen Sie einen neuen ein.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Der Ahne befindet sich nicht in der Datenbank, was nun?&lt;/b&gt; Öffnen Sie die Verwaltung für Fremdzuchttiere und tragen Sie das Tier ein oder legen Sie ein neues Stammtier an, anschließend ist das gewünschte Ahnentier verfügbar&lt;/li&gt;&lt;/ul&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignPage</name>
    <message>
        <source>Wählen Sie das Bildformat und den Dateinamen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild-Formate (*.bmp *.png *.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiaryDlg</name>
    <message>
        <source>Tagebucheintrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouupss...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum ist inkorrekt?!&lt;br&gt;Das kann für das Datum selbst oder dessen Format gelten.&lt;br&gt;Es wird folgendes Format erwartet:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;Bitte verbessern Sie Ihre Eingabe!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiaryEvents</name>
    <message>
        <source>Abgabe an %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todesdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurf: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Bezeichnung: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absetzgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewicht: %1 g</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiaryWidget</name>
    <message>
        <source>Tagebuch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagebuch für...  &lt;font size=+2&gt;%1&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitraum: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letztes Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzter Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerdefiniert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagebuch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krankheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neuer Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag &amp;bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten des ausgewählten Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen des ausgewählten Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle als Liste ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> beginnend mit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitlich benutzerdefinierte Tagebucheinträge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohhh...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert?!
Bitte markieren Sie zuerst den Eintrag, der bearbeitet werden soll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können nur die Einträge bearbeiten, die hier im Tagebuch eingetragen wurden!

Das trifft nicht für die eingeblendeten Zusatztermine zu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert?!
Bitte markieren Sie zuerst den Eintrag, der gelöscht werden soll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können nur die Einträge löschen, die hier im Tagebuch eingetragen wurden!

Das trifft nicht für die eingeblendeten Zusatztermine zu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Eintrag anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne Abnehmerdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Wurf...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Krankenblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zur Wiegeliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Titel/Preis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EADlg</name>
    <message>
        <source>Neue Adresse erstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressdaten bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben noch keine Bezeichnung für die Adresse eingegeben?!
Tragen sie in die Listenzeile ganz oben im Fenster
eine intuitive Kurzbezeichnung ein!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Die Kurzbezeichnung für diese Adresse &lt;b&gt;existiert&lt;/b&gt; bereits!!&lt;/p&gt;&lt;p&gt;Bitte ändern Sie die Bezeichnung!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie haben die Kurzbezeichnung für diese Adresse geändert?!&lt;p&gt;Diese Bezeichnung &lt;b&gt;existiert&lt;/b&gt; allerdings bereits!!&lt;/p&gt;&lt;p&gt;Bitte ändern Sie die Bezeichnung!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EBaumWidget</name>
    <message>
        <source>TESTVERPAARUNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiktives Jungtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Stammbaum konnte nicht gedruckt werden auf:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EinkaufsParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Einkäufe&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Einkäufe - gekaufte Tiere&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Angabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft/Züchter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erhalten am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschl.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmergencyBackup</name>
    <message>
        <source>Sicherungskopie anlegen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherungskopie...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivierungsfortschritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie wurde erfolgreich erstellt!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryPhoto</name>
    <message>
        <source>Klick mich an, um ein Photo einzufügen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das zugehörige Bild konnte nicht geladen werden!&lt;br&gt;Soll in Zukunft kein Bild mehr angezeigt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ausgewählte Bild konnte nicht geladen werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie ein Bild...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder (*.jpg;*.png;*.mng;*.tiff;*.svg;*.gif;*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das zugehörige Bild konnte nicht geladen werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohhh...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann es sein, daß eine Bilddatei gleichen Namens bereits existiert?&lt;br&gt;Soll diese überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntrySectionParser</name>
    <message>
        <source>nach %1 Einträgen wurde der Rest übergangen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErhaltWidget</name>
    <message>
        <source>Das Tier wurde nach der Abgabe zurückgenommen oder -gekauft.
Klicken Sie hier für mehr Infos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erhalten am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsgewicht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>übernommen aus eigener Zucht. Gehe zum Wurf...  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Das Datum, an dem Sie Ihr Tier erhalten haben, liegt vor dem Geburtsdatum des Tieres&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum, an dem Sie Ihr Tier erhalten haben, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Das Datum, an dem Sie Ihr Tier erhalten haben, liegt nach dem Abgabedatum des Tieres&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Das Datum, an dem Sie Ihr Tier erhalten haben, liegt nach dem Todesdatum des Tieres&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsdatum...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Geburtsdatum kann kein Geburtsgewicht festgelegt werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betrag ist inkorrekt!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExchangeWeights</name>
    <message>
        <source>Geburtsgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absetzgewicht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExitCommands</name>
    <message>
        <source>Fehler beim Zurückschreiben der Datenbank!
Datenbank wird nicht geschlossen, das Programm nicht beendet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Programm trotzdem beenden? Was nicht zurückgeschrieben wurde, geht dann verloren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, beenden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpBaumWidget</name>
    <message>
        <source>Druckvorschau Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blutanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;grafische Inzuchtverknüpfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;farbige Inzuchtverknüpfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDlg</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtbuchnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus Wurf der Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportmanager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Auswahl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Daten der Züchter/Abnehmer sollen übermittelt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anrede</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zusätzliche Exportdaten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krankheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtskontrolle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preise/Auszeichnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiekbuch-Exportformat (*.qex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überschreiben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Datei dieses Namens existiert bereits.&lt;br&gt;Soll diese überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das erstellen der Exportdatei war nicht möglich!&lt;br&gt;Fehlen die Zugriffsrechte auf den ausgewählten Ordner?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtraAdressDlg</name>
    <message>
        <source>Adressen allgemein...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Adressverzeichnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Adresse eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressdaten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adress-Liste ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten der aktuellen Adresse ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressdaten in die Zwischenablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressverwaltung schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Adresse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte öffnen Sie zuerst den Adressdatensatz, der bearbeitet werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte öffnen Sie zuerst den Adressdatensatz, der gelöscht werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie beabsichtigen diese Adresse:&lt;br&gt;&lt;p&gt;&lt;font color=blue&gt;&lt;h2&gt;%1&lt;/h2&gt;&lt;/font&gt;&lt;/p&gt;zu löschen?&lt;br&gt;Alle Daten sind unwiderruflich verloren.&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz konnte nicht gelöscht werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Alle Adressen&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=100%&gt;&lt;tr&gt;&lt;td colspan=2 align=&quot;center&quot;&gt;&lt;font size=+3&gt;Liste aller Adressen&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Adresse&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=100%&gt;&lt;tr&gt;&lt;td colspan=2 align=&quot;center&quot;&gt;&lt;font size=+2&gt;Adresse von %1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FarbGenCheck</name>
    <message>
        <source>Die Zahl der Farb-Loci liegt bei %1 statt bei %2!

Überprüfen Sie bitte, ob alle Loci angegeben und 
korrekt durch ein Leerzeichen getrennt vorliegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der A-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der B-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der C-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der E-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der P-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Rn-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der S-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FavoritesWidget</name>
    <message>
        <source>Favoriten-Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wo bekomme ich die Favoriten her?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löscht die angezeigte Rasse
aus der Liste der Favoriten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trägereigenschaften ergänzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Träger:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löscht die angezeigte Farbe
aus der Liste der Favoriten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Rasse?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie müssen die Rasse zuerst auswählen, die gelöscht werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie beabsichtigen die Rasse&lt;br&gt;&lt;br&gt;&lt;p&gt;&lt;h2&gt;%1&lt;/h2&gt;&lt;br&gt;&lt;br&gt;&lt;p&gt;aus Ihrer Favoritenliste zu streichen?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Rasse konnte nicht gelöscht werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Rasse wurde erfolgreich aus der Liste der Favoriten gelöscht!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Farbe?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie müssen die Farbe zuerst auswählen, die gelöscht werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie beabsichtigen die Farbe&lt;br&gt;&lt;br&gt;&lt;p&gt;&lt;h2&gt;%1&lt;/h2&gt;&lt;br&gt;&lt;br&gt;&lt;p&gt;aus Ihrer Favoritenliste zu streichen?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Farbe konnte nicht gelöscht werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Farbe wurde erfolgreich aus der Liste der Favoriten gelöscht!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wo kommen die Favoriten her?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;ol&gt;&lt;li&gt;Öffnen Sie bitte die Standard-Farbauswahl&lt;/li&gt;&lt;li&gt;Wählen Sie Ihre favorisierte Rasse bzw. Farbe aus&lt;/li&gt;&lt;li&gt;Passen Sie den Namen/Bezeichung und den Gencode Ihren Vorstellungen an&lt;/li&gt;&lt;li&gt;Klicken Sie auf den Knopf mit dem kleinen grünen Männchen zur Linken der Rasse- bzw. Farbbezeichnung&lt;/li&gt;&lt;li&gt;Fertig! Diese Rasse oder Farbe wird jetzt unter den Favoriten geführt&lt;/li&gt;&lt;/ol&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;WICHTIG&lt;/b&gt;: Bei den Rassen werden ebenfalls die Trägereigenschaften übernommen&lt;/li&gt;&lt;li&gt;&lt;b&gt;WICHTIG&lt;/b&gt;: Es wird der Gencode übernommen, den Sie aktuell eingestellt haben, also auch inkl. aller versteckten rezessiven Gene wie &quot;Aa[r] Bb...&quot;&lt;/li&gt;&lt;li&gt;&lt;b&gt;TIP&lt;/b&gt;: Über diesen Weg können Sie auch bequem Rassen und Farben erstellen, die Quiekbuch II nicht von sich aus zur Verfügung stellt!&lt;/li&gt;&lt;/ul&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie sind im Begriff die aktuelle Rasse zu ändern!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, weiter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FehlerInputDlg</name>
    <message>
        <source>Fehler -Fell/Körperbau- bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FehlerWidget</name>
    <message>
        <source>Fehler (Fell/Körperbau):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus Wurf der Stärke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert Ihre Eingaben für Größe und Wurfstärke.
Die Wurfstärke ist nicht änderbar für Tiere,
die aus eigener Zucht übernommen wurden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderChecks</name>
    <message>
        <source>Backup-Verzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Das %1 ist ungültig und konnte&lt;br&gt;auch nicht erstellt werden.&lt;br&gt;Überpfüfen Sie bitte den Pfad&lt;br&gt;%2&lt;br&gt; und die entsprechenden Zugriffsrechte!&lt;br&gt;Versuchen Sie dieses Verzeichnis bitte manuell anzulegen!&lt;br&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis für die Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlagen-Verzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder/Hintergrund-Verzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis für die temporären Quiekbuch II-Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis für die Hilfedateien und Textablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis für die Diagrammablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis für die temporäre Diagrammablage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ForeignAffairsDlg</name>
    <message>
        <source>Tiere aus Fremdzucht verwalten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibliche Fremdzuchttiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männliche Fremdzuchttiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Tier eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstammungsnachweis für das aktuelle Tier erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum des aktuellen Tiers ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Fremdzuchttier anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fremdzuchttierdatensatz löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstammungsnachweis erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Stammtier übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehrfacheinträge reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;table width=100%&gt;&lt;tr&gt;&lt;td bgcolor=#FFF2D9&gt;&lt;h3&gt;&lt;center&gt;%1&lt;/center&gt;&lt;/h3&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;hr&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;HK:%4&quot;&gt;%5&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Besitzer:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;HK:%6&quot;&gt;%7&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Farbe:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Auszeichnung:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;%9&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Mutter:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;A:%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Vater:&lt;/b&gt;&lt;/td&gt;&lt;td width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;A:%3&quot;&gt;%4&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=3 align=&quot;center&quot;&gt;&lt;b&gt;------------------------------------&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;&lt;center&gt;&lt;img src=&quot;%5&quot; width=%6 height=%7/&gt;&lt;/center&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechseln?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die Fremdzuchttier-Verwaltung verlassen und zum ausgewählten Stammtier
in die Hauptansicht wechseln?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welches Tier?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst das Tier aus, dessen Daten bearbeitet werden sollen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst das Tier aus, dessen Datensatz gelöscht werden sollen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll der Fremdtiereintrag wirklich gelöscht werden?&lt;br&gt;&lt;br&gt;Beachten Sie auch:&lt;br&gt;Alle Stammbaumäste, deren Teil dieses Tier ist, werden unterbrochen!&lt;br&gt;&lt;br&gt;Alle Daten sind unwiderruflich verloren!  Wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fremdzuchttier?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte markieren Sie zuerst ein Tier!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie beabsichtigen das ausgewählte Tier als Stammtier zu übernehmen.

Beachten Sie, daß alle Einträge des Tiers als Fremdzuchttier in Stammtiereinträge umgewandelt werden!
Der Datenbankeintrag als FZ-Tier wird abschließend entfernt.

Alle Beteiligungen als Zuchttier oder Ahne in Stammbäumen verweisen danach auf den Stammtiereintrag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok, übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namenskonflikt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen oder einen bereits vorhandenen Namen vergeben!
Abbruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler bei der Datenübernahme. Abbruch!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beendet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernahme erfolgreich beendet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullPix</name>
    <message>
        <source>Variable Ansichten des Galeriebilds....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf maximale Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster schließen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeburtsListParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Ausstehende Würfe&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Ausstehende Würfe&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;%1&lt;td&gt;&lt;b&gt;Weibchen&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;zusammen seit&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;gedeckt am&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Wurf ab (berechnet)&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;überfällig [Tage]&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Partner&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#DFEFFF&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td%7&gt;%5&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td%7&gt;%5&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bgcolor=yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GekauftWidget</name>
    <message>
        <source>Ausgaben - Übersicht gekaufte Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtausgaben:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gekauft am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneticSolutionDlg</name>
    <message>
        <source>Konfliktlösung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errechnet einige Lösungsvorschläge!
Der Gencode der Elterntiere wird angepasst!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errechnet einige Lösungsvorschläge!
Der Gencode des Jungtiers wird angepasst!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IST:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOLL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Lösungsvorschlag für beide Elterntiere!
Zum Übernehmen bitte anklicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Lösungsvorschlag für das Jungtier!
Zum Übernehmen bitte anklicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Soll dieser Lösungsvorschlag:&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; &lt;br&gt;&lt;p&gt;übernommen werden?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Genicus</name>
    <message>
        <source>Serif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Erstellen der Grafik ist ein Fehler aufgetreten!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GesamtListParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Kompletter Tierbestand&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Aktueller Tierbestand (Stamm- und Jungtiere)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Tierbestand (Stamm- und Jungtiere)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GewichtImportWidget</name>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewicht [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalAdressViewer</name>
    <message>
        <source>Übergeordnetes Adressverzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ/Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fon(privat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fon(office)</source>
        <translation>Fon(dienstl.)</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail/Nachricht senden </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage aufrufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten in die Zwischenablage kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunftsadressen anzeigen/verbergen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmeradressen anzeigen/verbergen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andere Adressen anzeigen/verbergen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle angezeigten Adressen ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmerverwaltung schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2
%3

Fon(p): %5
Fon(d): %6
Fax: %7
Mail: %8
HP: %9
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Adressen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Adressen vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WWW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fon (privat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fon (office)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Adressen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoneWidget</name>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgegeben  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gestorben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zur Abgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellen Sie eine neue Zuchtgruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachwuchs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rentner/in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungeeignet zur Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleichgeschlechtliche Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kastrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemischte Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notfalltier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gast-/Urlaubstier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausstellungstier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kastriert am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Abgegebenes Tier wurde&lt;br&gt;&lt;br&gt;&lt;ul&gt;&lt;li&gt;zurückgekauft&lt;/li&gt;&lt;li&gt;zurückgenommen&lt;/li&gt;...dann klicken Sie hier!&lt;/ul&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Abnehmer eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtgruppe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>als...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todesursache:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Das Abgabedatum liegt vor dem Geburtsdatum des Tieres&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Das Abgabedatum liegt nach dem Todesdatum des Tieres&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Todesdatum ist inkorrekt?!
Das kann für das Datum selbst oder dessen Format gelten.
Es wird folgendes Format erwartet:

TT.MM.JJJJ

Bitte verbessern Sie Ihre Eingabe!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;Das Todesdatum liegt vor dem Geburtsdatum des Tieres&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Todesdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz konnte nicht gelöscht werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betrag ist inkorrekt!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GotPage</name>
    <message>
        <source>Ankunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Wann haben Sie das Tier erhalten, welcher Preis, Bemerkungen? Ist das Geburtsgewicht bekannt?&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erhalten am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsgewicht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betrag ist inkorrekt!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDlg</name>
    <message>
        <source>Neue Herkunft anlegen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunftsdaten bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernimmt alle vorgenommenen Änderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben noch keine Kurzbezeichnung in die Herkunftsliste
eingegeben?!
Tragen sie in die Listenzeile bitte eine eigene Bezeichnung ein!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie haben die Kurzbezeichnung für diese Herkunft geändert?!&lt;p&gt;Diese Bezeichnung &lt;b&gt;existiert&lt;/b&gt; allerdings bereits!!&lt;/p&gt;&lt;p&gt;Bitte ändern Sie die Bezeichnung!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Die Kurzbezeichnung für diese Herkunft &lt;b&gt;existiert&lt;/b&gt; bereits!!&lt;/p&gt;&lt;p&gt;Bitte ändern Sie die Bezeichnung!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HTMLBaumWidget</name>
    <message>
        <source>HTML-Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normale Ansicht bzw. Übersicht und Datensammlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dargest. Generationen: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenbreite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern als</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern als PDF-Dokument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Dieser Stammbaum wurde mit Quiekbuch II erstellt.&lt;/i&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie Dateinamen und Ablageort...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML (*.htm *.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei konnte nicht erstellt werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei konnte erfolgreich erstellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HerListParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Herkunftsliste&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Herkunftsliste&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#F1F1F1 width=100% border=0 cellpadding=2 cellspacing=2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/body&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FFFFFF&gt;&lt;td colspan=4&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#FFE8DD&gt;&lt;font size=+1&gt;&lt;blockquote&gt;&lt;b&gt;%0&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;td colspan=2 bgcolor=#FFFFFF&gt;&lt;font color=#ffaa00&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;&lt;b&gt;Anrede:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;&lt;b&gt;Tel.privat:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%4 %5&lt;/td&gt;&lt;td&gt;&lt;b&gt;Tel.dienstl.:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;&lt;b&gt;Strasse:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;td&gt;&lt;b&gt;Fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td colspan=4 bgcolor=#FFFFD7&gt;&lt;b&gt;Erworbene Tiere:&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;&lt;b&gt;Name&lt;/b&gt;&lt;/th&gt;&lt;th&gt;&lt;b&gt;geboren&lt;/b&gt;&lt;/th&gt;&lt;th&gt;&lt;b&gt;erhalten am&lt;/b&gt;&lt;/th&gt;&lt;th&gt;&lt;b&gt;Anmerkungen&lt;/b&gt;&lt;/th&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#e2eaff&gt;%0&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%1&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%2&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%3&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=white&gt;%0&lt;/td&gt;&lt;td bgcolor=white&gt;%1&lt;/td&gt;&lt;td bgcolor=white&gt;%2&lt;/td&gt;&lt;td bgcolor=white&gt;%3&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#e2eaff&gt;%0&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%1&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%2&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%3&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%4&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=white&gt;%0&lt;/td&gt;&lt;td bgcolor=white&gt;%1&lt;/td&gt;&lt;td bgcolor=white&gt;%2&lt;/td&gt;&lt;td bgcolor=white&gt;%3&lt;/td&gt;&lt;td bgcolor=white&gt;%4&lt;/td&gt;&lt;td bgcolor=white&gt;%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr bgcolor=#E8FFE8&gt;&lt;td colspan=6&gt;&lt;b&gt;Züchter/Besitzer folgender Tiere in der Datenbank:&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besitzer/Züchter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besitzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HerkConPage</name>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Hier ergänzen Sie bitte die Kontakt-Daten der/des &lt;b&gt;Herkunft/Züchters&lt;/b&gt; ein.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.(berufl.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.(privat):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HerkDataPage</name>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Tragen Sie hier bitte die Adresse der/des &lt;b&gt;Herkunft/Züchters&lt;/b&gt; ein.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anrede:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HerkListDlg</name>
    <message>
        <source>Halter auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Herkunftsliste) Halter/Besitzer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Abnehmerliste) Halter/Besitzer:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HerkunftPage</name>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Die eingetragene Herkunft/Züchter ist &lt;b&gt;neu/unbekannt&lt;/b&gt;.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Gehört zu dieser Herkunft eine &lt;b&gt;Zuchtnamen-Bezeichnung&lt;/b&gt;, die dem Namen der Tiere angehängt wird?&lt;p&gt;Zum Beispiel: Mara &lt;b&gt;vom Sonnenhof&lt;/b&gt;&lt;p&gt;Tragen Sie die Bezeichnung dann bitte in die Zeile darunter ein.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja, klar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtnamen-Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die Herkunftsdaten gleich eingeben?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HerkunftsDlg</name>
    <message>
        <source>Herkunftsverzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Herkunftsverzeichnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>für eigene Tiere...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt in der Tabelle/Liste unten...&lt;ul&gt;&lt;li&gt;...alle zugeordneten Stammtiere&lt;/li&gt;&lt;li&gt;...alle Fremdzuchttiere dieser Herkunft (Besitzer/Züchter)&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Herkunft eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunftsdaten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunfts-Liste ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten der aktuellen Herkunft ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressdaten in die Zwischenablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweitern aller Herkunfts-Tierdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunfts-Tierdaten minimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunftsverwaltung schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beziehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fremdzuchttiere...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Stammtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweitern aller Einträge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einträge minimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugeordnete Fremdzuchttiere anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeige/Bearbeite Tier-Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugeordnete Stammtiere anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Herkunft...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte markieren Sie zuerst die Herkunft, deren Daten bearbeitet werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Herkunft?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist keine Herkunft markiert!
Öffnen/Markieren Sie bitte zuerst die Herkunft, die gelöscht werden soll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht möglich...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist nicht möglich die eigene Zucht zu löschen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie beabsichtigen die Herkunft:&lt;br&gt; &lt;br&gt;&lt;p&gt;&lt;font color=blue&gt;&lt;h2&gt;%1&lt;/h2&gt;&lt;/font&gt;&lt;/p&gt;zu löschen?&lt;br&gt;Auf diese Herkunft verweisen %2 Stammtiere und %3 Fremdzuchttiere; sie behalten den Verweis auf eine dann fehlende Herkunft.&lt;br&gt;Alle Daten sind unwiderruflich verloren.&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz konnte nicht gelöscht werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Alle Herkunftsdaten&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=100%&gt;&lt;tr&gt;&lt;td colspan=2 align=&quot;center&quot;&gt;&lt;font size=+3&gt;Alle Herkunftsanschriften&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Herkunft&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=100%&gt;&lt;tr&gt;&lt;td colspan=2 align=&quot;center&quot;&gt;&lt;font size=+3&gt;Herkunftsdaten von %1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#F2F2F2&gt;&lt;td colspan=2&gt;&lt;font size=+1&gt;&lt;b&gt;Erhaltene Tiere&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tierdaten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (geb.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besitzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erhalten am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlText</name>
    <message>
        <source>&lt;table border=0 width=100%&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IllSheetParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Krankenakte&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#FFFFFF border=0 width=100% align=&quot;center&quot;&gt;&lt;tr bgcolor=#EEEEEE&gt;&lt;td&gt;&lt;font size=+3&gt;Krankenakte von %2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Befund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medikation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IllnessWidget</name>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Befund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medikation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gibt eine Liste aller Tiere aus,
die unter Dauermedikation stehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gibt die Krankenakte für dieses Tier aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Eintrag einer Krankheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten der ausgewählten Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen des ausgewählten Datensatzes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Stammtier ausgewählt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen Eintrag?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert!
Bitte markieren Sie mit der Maus zuerst den Eintrag,
der bearbeitet werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert!
Bitte markieren Sie mit der Maus zuerst den Eintrag,
der gelöscht werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie beabsichtigen einen Eintrag zu löschen!&lt;br&gt;Die Daten sind unwiderruflich verloren!&lt;br&gt;&lt;br&gt;Trotzdem löschen?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Datenausgabe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu wenig Daten vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Eintrag anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopierten Eintrag einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ärzte verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiere mit Dauermedikationen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportNewDlg</name>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtiererfassung wurde abgebrochen oder ist gescheitert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaumerfassung wurde abgebrochen oder ist gescheitert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurferfassung wurde abgebrochen oder ist gescheitert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krankheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krankenblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krankenblatterfassung wurde abgebrochen oder ist gescheitert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtskontrolle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtserfassung wurde abgebrochen oder ist gescheitert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auszeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auszeichnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auszeichnungserfassung wurde abgebrochen oder ist gescheitert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importmanager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;b&gt;Vorschau:&lt;/b&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import be&amp;ginnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;&lt;font size=+1&gt;&lt;b&gt;Import erfolgreich abgeschlossen!&lt;/b&gt;&lt;/font&gt;&lt;/nobr&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oups...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportNewParser</name>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Importdatei konnte nicht eingelesen werden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportNotes</name>
    <message>
        <source>auf %1 Zeichen gekürzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein lesbares Datum und wird leer gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InKontoDlg</name>
    <message>
        <source>Verbrauch-/Verkaufsbuchung eingeben...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbrauch-/Verkaufsbuchung bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eigener Verbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kunde:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktueller Bestand: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktueller Bestand: ---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Bestand...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Bestand dieses Postens/Artikels liegt bei: %1 %2

Bitte gehen Sie in den Bereich Einkauf/Ausgabe und buchen Sie bitte dem Bestand
die gewünschte Menge zu, bevor Sie sie abbuchen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlende Angabe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde für die Buchung keine Mengenangabe festgelegt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entweder wurde für die Buchung kein Preis festgelegt
oder es konnte kein gültiger Artikel gefunden werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlmenge...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InKontoListView</name>
    <message>
        <source>Kunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamteinahmen/Verbrauch:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORREKTURBUCHUNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eigener Verbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (Gesamt), davon %3 %4 (eigener Verbrauch) und %5 %6 (Einnahmen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;&lt;font size=+1&gt;&lt;b&gt;%1 %2&lt;/b&gt;&lt;/font&gt; (Gesamt),  davon &lt;font color=red&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/font&gt; %4 (eigener Verbrauch) und &lt;font color=blue&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/font&gt; %6 (Einnahmen)&lt;/nobr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcher Verbrauch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcher Verbrauch soll angezeigt werden?

Bitte markieren Sie den Eintrag, den Sie betrachten wollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sofortverbrauch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Buchung ist die automatische Gegenbuchung eines Einkaufs mit Sofortverbrauch.

Bitte bearbeiten Sie den Einkauf im Bereich Einkauf/Ausgaben; die Gegenbuchung folgt ihm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie beabsichtigen die automatische Gegenbuchung eines Einkaufs mit Sofortverbrauch zu löschen!
Der Einkauf wird mit ihr gelöscht.
Diese Daten sind unwiderruflich verloren!
Trotzdem löschen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InchKartenWidget</name>
    <message>
        <source>Die Stallkarten konnten nicht ausgegeben werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es können maximal sieben Datenzeilen angezeigt werden!
Bitte entfernen Sie eine Datenart, bevor Sie eine neue auswählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skalieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoCommands</name>
    <message>
        <source>kein Datum verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und damit vor &lt;b&gt;&lt;font color=&quot;red&quot;&gt;%2 Tagen&lt;/font&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und damit vor %2 Tagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statussymbole:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zur Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleichgeschlechtliche Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verstorben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zur Abgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgegeben/dort verstorben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfsymbole:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junges jetzt Stammtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier abgabefähig und verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier abgabefähig, wurde zurückgenommen/-gekauft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserviertes Tier, der Abnehmer kann, muß aber nicht angegeben sein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserviertes Tier aufgrund einer Anfrage.&lt;br&gt;Der Abnehmer ist natürlich identisch mit dem Anfragenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserviertes und voll bezahltes Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserviertes und angezahltes Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgegebenes Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiedene Symbole...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank-Informationen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fremdzuchttiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Sicherungskopie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt (noch nie?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Neueingabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Stammsatzänderung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB-Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Zuchtdatenbank für Meerschweinchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux-Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Releasename:</source>
        <translation>Versionsname:</translation>
    </message>
    <message>
        <source>aktuelles Betriebssystem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hilft Ihnen, Ihre Zucht über Jahre lückenlos zu dokumentieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erstellt unter Mithilfe von:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Testerinnen und Testern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aller beteiligten Zuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Dankeschön geht auch an:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Anwenderinnen und Anwender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>für Fehlerberichte und Anregungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vielen Dank!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danksagungen zu %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einige Hinweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben einen Fehler entdeckt? Das Programm stürzt ab?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreiben Sie bitte an %1, damit alle Anwender ein korrigiertes Update erhalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probleme und Hinweise hinsichtlich Rassen/Farben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leider kann ich es in dieser Hinsicht nicht jedem recht machen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schicken Sie doch einfach Korrekturen und/oder Änderungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haben Sie Ideen, Vorschläge, Anregungen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nichts wie her damit: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versteckte Funktionalität?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Häufig finden sich erweiterte Funktionen und Features in versteckten Menüs, die durch ein Klicken mit der rechten Maustaste in ein Fenster erst sichtbar werden. Fazit: Immer mal mit rechts in ein Fenster klicken, z.B. Inhaltsverzeichnis, Stammbaum, Würfe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viel Spaß wünscht,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das %1-Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wichtige Hinweise...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>Einleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;table border=0 cellpadding=5 cellspacing=5&gt;&lt;tr&gt;&lt;td&gt;Mit Hilfe dieses Wizards können Sie elegant Stammtiere anlegen, wobei Sie schrittweise durch den Eingabeprozess geführt werden.&lt;br&gt;&lt;p&gt;Um zu beginnen klicken Sie bitte auf &quot;Weiter&quot;.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InzCalc</name>
    <message>
        <source>&quot;unbenannt&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table width=100%&gt;&lt;tr&gt;&lt;td bgcolor=#f9ffbe&gt;Der Inzuchtkoeffizient für die Nachkommen von &lt;b&gt;%1&lt;/b&gt; und &lt;b&gt;%2&lt;/b&gt; liegt bei &lt;b&gt;0.&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table border=1 bgcolor=#ffffff width=100%&gt;&lt;tr&gt;&lt;th&gt;&lt;b&gt;Gemeinsamer Vorfahre&lt;/b&gt;&lt;/th&gt;&lt;th&gt;&lt;b&gt;Vaterlinie&lt;/b&gt;&lt;/th&gt;&lt;th&gt;&lt;b&gt;Mutterlinie&lt;/b&gt;&lt;/th&gt;&lt;th&gt;&lt;b&gt;Koeffizient&lt;/b&gt;&lt;/th&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=3&gt;&lt;i&gt;Weitere Pfadpaare sind nicht einzeln aufgeführt; sie ergeben zusammen:&lt;/i&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table width=100%&gt;&lt;tr&gt;&lt;th colspan=3&gt;Der Inzuchtkoeffizient für dieses Jungtier als Nachkomme von&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td bgcolor=#f9ffbe colspan=3&gt;&lt;b&gt;%1&lt;/b&gt; und &lt;b&gt;%2&lt;/b&gt; beträgt &lt;b&gt;%3&lt;/b&gt; %4. Das bedeutet %5 % der Gene sind wahrscheinlich gleich bzw. homozygot.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InzReportDocument</name>
    <message>
        <source>Inzuchtkoeffizient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemeinsamer Vorfahre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutterlinie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaterlinie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koeffizient</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JColorPage</name>
    <message>
        <source>Jungtier, Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JungWaageWidget</name>
    <message>
        <source>Gewichts-/Farb-Info: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neues Wiegedatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt ein Statistikdiagramm für alle Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalte als Geburtsgewicht festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalte als Absetzgewicht festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalte als Abgabegewicht festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelle ist Geburtsgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelle ist Absetzgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelle ist Abgabegewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Geburtsgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Absetzgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Abgabegewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum der Spalte ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalte löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1, %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum des Wurfs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Bitte legen Sier zuerst im Basis-Bereich ein Geburtsdatum für den neuen Wurf fest! Unabhängig davon, ob Sie ein Geburtsgewicht festhalten wollen oder nicht, muß das Programm eine Spalte hierfür erstellen!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum, an dem gewogen wurde...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewogen am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dublette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Spalte mit identischem Datum ist bereits vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsgewicht...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum für das Geburtsgewicht ist nicht änderbar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Datum...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum des Wiegens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Spalte für das Geburtsgewicht ist nicht löschbar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie wollen die Daten für dieses Datum wirklich löschen?
Alle Eingaben sind unwiderruflich verloren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: Gewichtsentwicklung der Jungtiere
SubTitle: im Wurf von %1 und %2 vom %3
Footer: Datum: %4.%5.%6
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum/Gramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Daten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind keine oder nicht genug Daten für die Statistik vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KOptionsDlg</name>
    <message>
        <source>Grafik-Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafikqualität (Speicherung/Drucken, nur JPEG/PNG):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unkomprimiert (100), vollkomprimiert (1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KWegWidget</name>
    <message>
        <source>Einnahmen - Übersicht abgegebene Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamteinnahmen:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabedatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KaefigDlg</name>
    <message>
        <source>Käfigwechsel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Das Tier wurde aus Käfig/Stall &quot;&lt;b&gt;%1&lt;/b&gt;&quot;&lt;br&gt;umquartiert in....&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KassenBuchung</name>
    <message>
        <source>Sofortverbrauch (automatische Gegenbuchung!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrekturbuchung!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihr Bestand ist kleiner als die Mengenangabe in Ihrer aktuellen Buchung!

Ein Verbrauch/Verkauf kann nur bei einem Bestand größer Null erfolgen und
nur in einer Größenordnung, die den Bestand auf maximal Null verringert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KassenBuchungDlg</name>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten/Artikel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sofern eine Mengenangabe vorhanden ist,
wird der Preis gemäß den Angaben in der Artikelbeschreibung berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Bitte verwenden Sie für die Mengenangabe folgendes Format:&lt;br&gt;&lt;br&gt;&lt;p&gt;z.B. &lt;b&gt;112.99&lt;/b&gt; oder einfach &lt;b&gt;55&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;p&gt;Bitte verwenden Sie einen Punkt zum Kenntlichmachen der Dezimalstellen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Bitte verwenden Sie folgendes Währungsformat:&lt;br&gt;&lt;br&gt;&lt;p&gt;z.B. &lt;b&gt;112.99&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;p&gt;Bitte verwenden Sie einen Punkt zum Kenntlichmachen der Dezimalstellen (Centanteil)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten/Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Artikel/Posten ausgewählt oder eine ungültige Auswahl getroffen!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben kein Datum eingegeben!

Die Buchung verlangt allerdings zwingend nach einem Datum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiges Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben ein ungültiges Datum eingegeben!

Die Buchung verlangt allerdings zwingend ein gültiges Datum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Mengenangabe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keine Menge angegeben!

Setzen Sie die Menge in der Buchung auf einen Wert größer 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Preisangabe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Preis angegeben!

Soll der Preis automatisch auf &quot;0.00&quot; gesetzt werden oder
wollen Sie einen anderen Wert einsetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, anderen Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlende Angabe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlende Mengenangabe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne eine Mengenangabe kann kein Preis errechnet werden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KassenBuchungListView</name>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artikel/Posten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neuer Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag &amp;bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Buchung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Buchung wollen Sie bearbeiten?

Bitte markieren Sie den Eintrag, den Sie bearbeiten wollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Buchung wollen Sie löschen?

Bitte markieren Sie den Eintrag, den Sie entfernen wollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie beabsichtigen eine Buchung zu löschen!
Diese Daten sind unwiderruflich verloren!
Trotzdem löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KassenKategorieTree</name>
    <message>
        <source>Anz.:  %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KassenListOutput</name>
    <message>
        <source>Keine Daten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Daten zum Drucken verfügbar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Daten zum Speichern verfügbar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie den Dateinamen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML-Ausgabe (*.htm *.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das erstellen einer Datei aus den temporären Tabellendaten
war nicht möglich!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als &amp;HTML-Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KassenMainView</name>
    <message>
        <source>Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkauf/Einnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einkauf/Ausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten/Artikel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbrauch/Verkauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkäufer/Züchter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kunden/Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalkulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Einnahme/Überschuß-Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Einnahme/Ausgabe/eigener Verbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafische Schnellübersicht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KassenTierListe</name>
    <message>
        <source>Gesamtzahl Tiere:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Tier wechseln</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KnownAnimalLists</name>
    <message>
        <source>Bekannte Stammtiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bekannte Fremdzuchttiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus &amp;Stammtierliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus Gesamtliste ausgewähltes Stammtier übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus &amp;FZtierliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus Gesamtliste ausgewähltes Fremdzuchttier übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgang abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KrankDlg</name>
    <message>
        <source>Neuer Eintrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;...tragen Sie bitte ein:&lt;ul&gt;&lt;li&gt;das &lt;b&gt;Datum&lt;/b&gt; des Auftretens der Krankheit/Auffälligkeit ein&lt;/li&gt;&lt;li&gt;den &lt;b&gt;Befund&lt;/b&gt; (persönliche Einschätzung oder die des Arztes)&lt;/li&gt;&lt;li&gt;den behandelnde &lt;b&gt;Arzt&lt;/b&gt; (sofern aufgesucht)&lt;/li&gt;&lt;li&gt;die verabreichten &lt;b&gt;Medikamente&lt;/b&gt;, &lt;b&gt;Dosierung&lt;/b&gt; etc.&lt;/li&gt;&lt;li&gt;bei &lt;b&gt;Dauer &gt; 0 Tage&lt;/b&gt;...erfolgt automatisch Klassifikation als &lt;b&gt;Dauermedikation&lt;/b&gt;&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Befund:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arzt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Arzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Arzt der Liste hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medikation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arzneimittel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Arzneimittel der Liste hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosierung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x täglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x täglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3x täglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x täglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5x täglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x wöchentlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x monatlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Tropfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Tropfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Tropfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Tropfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/4 Tablette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/2 Tablette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Tablette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Msp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,1 ml / 500 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,2 ml / 500 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,1 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,2 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernimmt vorgenommene Änderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es fehlt das Datum!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KrankImportWidget</name>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Befund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medikation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelledAncestorWalk</name>
    <message>
        <source>Grandmother</source>
        <translation>Großmutter</translation>
    </message>
    <message>
        <source>Grandfather</source>
        <translation>Großvater</translation>
    </message>
    <message>
        <source>GM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GF</source>
        <translation>GV</translation>
    </message>
    <message>
        <source>Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ur-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Tier ist in seiner eigenen Ahnenreihe eingetragen (Schleife)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mehr als %1 Generationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mehr als %1 Ahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahnenliste gekürzt: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Litter</name>
    <message>
        <source>Verlust am (Alter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlust am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w/tgb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ursache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZB_Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interne Kennung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Wurf anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurf bearbeiten...Details anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurf löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos/Bemerkungen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wägungen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junges manuell übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junges automatisch übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompletten Wurf übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junges reservieren (einfach)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junges reservieren (plus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierung entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junges abgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junges angezahlt/bezahlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabedaten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücknahme/-kauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inzuchtkoeffizient d. Jungtiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammdaten aufrufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne Abnehmerdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testverpaarung: Jungtier/Stammtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenblatt für den Wurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenblatt für Jungtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstammungsnachweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucke Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtierdaten exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhältnis m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfgrößen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiere übernehmen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe/Finanz...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe/Drucken...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Öffnet ein Menü mit allen Funktionen,&lt;br&gt;die für die Wurf-/Jungtierbearbeitung und -anlage verfügbar sind.&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Würfe öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Würfe schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diverse Statistiken darstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierung/Abgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zur Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen Wurf?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Wurf markiert!
Bitte markieren Sie mit der Maus zuerst den Wurf,
der gelöscht werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie beabsichtigen einen ganzen Wurf zu löschen!&lt;br&gt;Die Daten des Wurfs &lt;b&gt;%1&lt;/b&gt; sind unwiderruflich verloren!&lt;br&gt;&lt;br&gt;Trotzdem löschen?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verpaarungseintrag?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll der zugehörige Verpaarungseintrag gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zuchteintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde kein passender Zuchteintrag gefunden,
soll ein entsprechender Zuchteintrag angelegt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatisch anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchteintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde ein passender Zuchteintrag gefunden:

Deckungsdatum: %1
Bemerkungen: %2

Soll der Zuchteintrag mit diesem Wurf verknüpft werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verknüpfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Zuchteintrag wird automatisch angelegt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alter b.W.: %1 Monate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partnerin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Wurf markiert!
Bitte markieren Sie mit der Maus zuerst den Wurf,
der bearbeitet werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Wurf markiert!
Bitte markieren Sie mit der Maus zuerst den Wurf,
für den Photos/Bemerkungen angezeigt werden sollen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Wurf markiert!
Bitte markieren Sie mit der Maus zuerst den Wurf,
für die Wägungen angezeigt werden sollen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manuell anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnte auf diesen Datensatz nicht zugegriffen werden?!
Existiert das Tier nicht mehr?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seltsam, der Stammindex ist ungültig!
Wurde das zugehörige Stammtier gelöscht?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inzuchtkoeffizient...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LitterChartText</name>
    <message>
        <source>Title: Sex Ratio in the Litters
SubTitle: of %1
Footer: Date: %2.%3.%4
</source>
        <translation>Title: Geschlechterverhältnis in den Würfen
SubTitle: von %1
Footer: Datum: %2.%3.%4
</translation>
    </message>
    <message>
        <source>Title: Size of the Litters
SubTitle: of %1
Footer: Date: %2.%3.%4
</source>
        <translation>Title: Wurfgrößen
SubTitle: von %1
Footer: Datum: %2.%3.%4
</translation>
    </message>
</context>
<context>
    <name>LitterChecks</name>
    <message>
        <source>Das Geburtsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Das Tier ist älter als seine Mutter. Wollen Sie den Eintrag ändern?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;War zu diesem Zeitpunkt das Muttertier schon fortpflanzungsfähig?&lt;br&gt; Wollen Sie den Eintrag ändern?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Das Tier ist älter als sein Vater. Wollen Sie den Eintrag ändern?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;War zu diesem Zeitpunkt der Vater schon zeugungsfähig?&lt;br&gt; Wollen Sie den Eintrag ändern?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betrag des Abgabepreises ist inkorrekt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Abgabedatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Der Abgabetermin liegt vor dem Geburtstermin des Jungtiers. Wollen Sie den Eintrag ändern?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Der Abgabetermin liegt vor dem Geburtstag der Mutter. Wollen Sie den Eintrag ändern?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Der Abgabetermin liegt vor dem Geburtstag des Vaters. Wollen Sie den Eintrag ändern?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Todestag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Der Todestag liegt vor dem Geburtstermin des Jungtiers. Wollen Sie den Eintrag ändern?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Der Todestag liegt vor dem Geburtstermin der Mutter. Wollen Sie den Eintrag ändern?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Der Todestag liegt vor dem Geburtstermin ds Vaters. Wollen Sie den Eintrag ändern?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trotzdem übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zuchtpartner!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Zuchtpartner festgelegt, daher erfolgt keine Überprüfung der Gencodes!

Stellen Sie bitte sicher, daß die Gencodes beider Elterntiere und des Jungen vollständig sind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtpartner!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben ein Fremdzuchttier als Zuchtpartner festgelegt, daher erfolgt keine Überprüfung der Gencodes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unvollständig...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Rasse/Farbdaten des Jungtiers sind unvollständig, daher erfolgt keine Überprüfung der Gencodes!

Stellen Sie bitte sicher, daß die Gencodes beider Elterntiere und des Jungen vollständig sind.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LitterDlg</name>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis-Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos/Bemerkungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...&amp;Speichern und schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Wurf anlegen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basisdaten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Stammtiere (&lt;b&gt;S&lt;/b&gt;) bzw. bekannter Tiere aus Fremdzucht (&lt;b&gt;F&lt;/b&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gedrückt: Liste aller Stammtiere (&lt;b&gt;S&lt;/b&gt;), die bereits abgegeben oder verstorben sind.&lt;br&gt;Nicht gedrückt: Liste aller Stammtiere (&lt;b&gt;S&lt;/b&gt;) mit Status: Standard/Zucht!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurftag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfstärke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtpartner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfbezeichnug:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier-Übersicht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurf vom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie haben Daten bearbeitet!&lt;br&gt;Wenn Sie das Fenster schließen, gehen diese Änderungen verloren:&lt;br&gt;&lt;table border=0 cellpadding=5 cellspacing=4&gt;%1%2%3%4&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#ffff00&gt;&lt;b&gt; # &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Basis-Daten&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#ffff00&gt;&lt;b&gt; # &lt;/b&gt;&lt;td&gt;&lt;b&gt;Jungtier-Daten&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#ffff00&gt;&lt;b&gt; # &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Gewichtskontrolle&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#ffff00&gt;&lt;b&gt; # &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Photos/Bemerkungen&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles V&amp;erwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtiere...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie bearbeiten aktuell Jungtierdaten.&lt;p&gt;Bitte speichern Sie die geänderten Jungtierdaten oder brechen Sie den Vorgang ab, bevor Sie dieses Fenster schließen.&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unvollständig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Eingabe ist unvollständig!
Bitte tragen Sie einen Geburtstermin ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wurfstärkeangabe entspricht nicht der Zahl der eingetragenen Jungen!
Die Wurfstärke wird automatisch angepaßt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wurfstärkeangabe ist größer als die Zahl der eingetragenen Jungen!
Wollen Sie noch weitere Jungtiere eintragen, leere Datensätze ergänzen oder einfach fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Eintragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;rgänzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfdatum ändern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie beabsichtigen das Wurfdatum zu ändern.
Dieser Wurf enthält allerdings bereits als Stammtiere übernommene Jungtiere,
sollen deren Geburtsdaten automatisch angepasst werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Altes Datum wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es scheint ein Problem beim Anlegen des Datensatzes aufgetreten zu sein.
Beenden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfparameter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind unlösbare Probleme mit den Wurfparametern aufgetreten!
Bitte wenden Sie sich im Wiederholungsfall unter Angabe des Fehlers &quot;W-0401&quot;
an </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das männliche Tier ist kein Stammtier!

Bitte machen Sie einige Angaben zu diesem Tier,
wobei nur Name und Farbschlag verbindlich sind.

Falls Sie den Vorgang abbrechen, sind alle Wurfeingaben
verloren!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das weibliche Tier ist kein Stammtier!

Bitte machen Sie einige Angaben zu diesem Tier,
wobei nur Name und Farbschlag verbindlich sind.

Falls Sie den Vorgang abbrechen, sind alle Wurfeingaben
verloren!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LitterSave</name>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LitterSectionParser</name>
    <message>
        <source>nach %1 Jungtieren wurde der Rest übergangen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach %1 Würfen wurde der Rest übergangen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LitterSizeText</name>
    <message>
        <source>%1 (%2,%3,%4/%5,%6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2,%3,%4 / %5,%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2,%3,%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2,%3,%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LitterTally</name>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td colspan=9&gt;&lt;b&gt;&lt;hr&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;b&gt;Geschlecht&lt;/b&gt;:&lt;/td&gt;&lt;td align=&quot;right&quot; bgcolor=#F3F3F3&gt;weibl.&lt;/td&gt;&lt;td bgcolor=#F3F3F3&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;männl.&lt;/td&gt;&lt;td&gt;&lt;b&gt;%2&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot; bgcolor=#F3F3F3&gt;unbek.&lt;/td&gt;&lt;td bgcolor=#F3F3F3&gt;&lt;b&gt;%3&lt;/b&gt;&lt;td colspan=2&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;/td&gt;&lt;td align=&quot;center&quot; colspan=2 bgcolor=#F3F3F3&gt;&lt;b&gt;%4 %&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot; colspan=2&gt;&lt;b&gt;%5 %&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot; colspan=2 bgcolor=#F3F3F3&gt;&lt;b&gt;%6 %&lt;/b&gt;&lt;td colspan=2&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td colspan=9&gt;&lt;b&gt;&lt;hr&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;b&gt;Status&lt;/b&gt;:&lt;/td&gt;&lt;td align=&quot;right&quot; colspan=3&gt;abgegeben&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td align=&quot;right&quot; colspan=3 bgcolor=#F3F3F3&gt;verstorben&lt;/td&gt;&lt;td bgcolor=#F3F3F3&gt;&lt;b&gt;%2&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot; bgcolor=#F3F3F3&gt;davon&lt;/td&gt;&lt;td bgcolor=#F3F3F3&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;left&quot; colspan=2 bgcolor=#F3F3F3&gt;Totgeburten&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td align=&quot;right&quot; colspan=3&gt;übernommen&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td align=&quot;right&quot; colspan=3 bgcolor=#F3F3F3&gt;abgabefähig&lt;/td&gt;&lt;td bgcolor=#F3F3F3&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot; bgcolor=#F3F3F3&gt;davon&lt;/td&gt;&lt;td bgcolor=#F3F3F3&gt;&lt;b&gt;%6&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;left&quot; colspan=2 bgcolor=#F3F3F3&gt;reserviert&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LitterYoungEntries</name>
    <message>
        <source>Jungtier?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handelt es sich um einen Jungtiereintrag?
Abbruch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbruch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Aufgrund des Status des Tiers:&lt;br&gt;&lt;br&gt;Name: %1&lt;br&gt;ID: %2&lt;br&gt;&lt;br&gt; ist eine Übernahme nicht möglich!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserviert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Das Jungtier besitzt den Status &lt;b&gt;&quot;Reserviert&quot;&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Name: %1&lt;br&gt;ID: %2&lt;br&gt;&lt;br&gt;Soll es dennoch übernommen werden?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Für das Jungtier ist kein Name angegeben!&lt;p&gt;Die Übernahme für das Tier mit der ID &lt;b&gt;%2&lt;/b&gt; wird abgebrochen!&lt;/p&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Für das Jungtier liegt kein Farbschlag vor!&lt;p&gt;Die Übernahme für das Tier mit der ID &lt;b&gt;%2&lt;/b&gt; wird abgebrochen!&lt;/p&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Für das Jungtier ist kein Geschlecht angegeben!&lt;p&gt;Die Übernahme für das Tier mit der ID &lt;b&gt;%2&lt;/b&gt; wird abgebrochen!&lt;/p&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Namen bzw. die Bezeichnung des Tiers darf nicht mit einer Ziffer beginnen.
Falsch ist:  3Anna oder 33
Alternativen:  Anna3 oder #33</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppelt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Ein Stammtier des Namens&lt;br&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;br&gt;existiert bereits.&lt;p&gt;Bitte ändern Sie den Namen!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie beabsichtigen die Reservierung/Zahlstatus für dieses Jungtier zu entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LitterYoungForm</name>
    <message>
        <source>&lt;html&gt;Öffnet das Namensvorschlags-Fenster...&lt;ul&gt;&lt;li&gt;Mit der rechten Maustaste auf einen geeigneten Namen klicken&lt;/li&gt;&lt;li&gt;Im Menü den Punkt &quot;Namen als Eingabe übernehmen und Fenster schließen&quot; wählen&lt;/li&gt;&lt;li&gt;Fertig!&lt;/li&gt;&lt;/ul&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiblich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>männlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kastrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farb- und Fellvarietät ändern bzw. einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlägt automatisch eine neue Zuchtbuch-/Ohrmarkennummer vor!
Vorgaben in den Einstellungen ampassbar:
Präfix-ZAHL-Postfix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau:
Nächste zu vergebende Zuchtbuchnummer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Abnehmer eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totgeburt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>später verstorben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsgew.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augenfarbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtb./Ohrmarken-Nr.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau (nächste ZBNr.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler (Fell/Körperbau):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe an:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmerkung
zur Abgabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todesursache:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verstorben am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie das Datum der Kastration ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kastrationsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totgeburt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte legen Sie zuerst das Wurfdatum fest!
Dieses wird automatisch als Todesdatum angelegt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LitterYoungPage</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farberbformel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlust am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ursache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZB-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencodes gegenprüfen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falls markiert, werden die Gencodes der Eltern- und Jungtiere auf Plausibilität überprüft!
Korrekturvorschläge werden errechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe reduzieren (Theorie)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falls markiert, wird die Auswahl der Rasse/Farbe
auf die theoretisch möglichen reduziert!
Bedingung: Bekannte Rasse/Farbe für beide Elterntiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neues Jungtier anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein neuer Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Eintrag mehrfach übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgang abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totgeburt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;ID: &lt;b&gt;%1&lt;/b&gt;%2:&lt;br&gt;%3&lt;br&gt;%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert!
Bitte markieren Sie mit der Maus zuerst den Eintrag,
der bearbeitet werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcher Eintrag?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten der Jungtiere, die als Stammtiere übernommen wurden,
können nicht bearbeitet werden.

Bearbeiten Sie bitte die Daten des Stammtiers!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert!
Bitte markieren Sie mit der Maus zuerst den Eintrag,
der gelöscht werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten der Jungtiere, die als Stammtiere übernommen wurden,
können nicht gelöscht werden.

Löschen Sie bitte den Stammtierdatensatz!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie beabsichtigen einen Eintrag zu löschen!
Dieser ist unwiderruflich verloren!
Trotzdem löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtierdaten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz des markierten Tiers löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Zuchtpartner!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Zuchtpartner festgelegt, daher erfolgt keine
Berechnung der möglichen Rassen/Farbschläge!

Die Standard-Rasse-/Farbauswahl wird geöffnet!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogoConfDialog</name>
    <message>
        <source>Logo/Bild/Grafik - Konfiguration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Bereich B...Photo des Tiers anzeigen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Bereich A...Photo des Tiers anzeige:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...oder eine andere Grafik/Logo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild aus Basisansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich B...Grafikpfad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich A...Grafikpfad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zentriert/skaliert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gestreckt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie Photo/Grafik/Logo aus...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildformate (*.bmp;*.png;*.jpg;*.mng)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MVPage</name>
    <message>
        <source>Jungtier-Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl des Jungtiers aus der Liste der verfügbaren Jungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Wählen Sie das gewünschte Jungtier mit der Maus aus und klicken Sie auf &quot;Weiter&quot;.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZB-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainInzuchtDlg</name>
    <message>
        <source>Ermittlung des Inzuchtkoeffizienten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Auswahl:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller aktuellen Stammtiere (&lt;b&gt;S&lt;/b&gt;) bzw. bekannter Tiere aus Fremdzucht (&lt;b&gt;F&lt;/b&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Berechnung für:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beider Nachkommen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stammbaumtiefe f. Ber.:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Generationen    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Generationen    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soweit wie möglich </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Inzuchtkoeff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ahnenverlust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Blutanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max. 5 Gen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max. 10 Gen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbegrenzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung für %1 - (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung für die Nachkommen von %1 und %2 - (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechseln?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die Verpaarungsübersicht verlassen und zum ausgewählten Stammtier
in die Hauptansicht wechseln?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainKasseWindow</name>
    <message>
        <source>Kassenquiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahme/Ausgaben-Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Über...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalkulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einkauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkäufer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiere...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Die Verwaltung Ihrer Stamm- und Jungtiere erfolgt über das &lt;b&gt;Auftragsbuch&lt;/b&gt; im Hauptprogramm!&lt;br&gt;&lt;br&gt;&lt;p&gt;Sie können sich hier Ihre Ausgaben und Einnahmen bzgl. des Meerschweinchenan- und verkaufs anzeigen lassen, diese Daten aber nicht bearbeiten.&lt;br&gt;&lt;br&gt;Diese Werte werden in die Gesamtaufstellung natürlich miteinbezogen.&lt;p&gt;Wollen Sie ins Auftragsbuch wechseln?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein einfaches Kassenbuch für die Meerschweinchenhaltung/-zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweiterung zu Quiekbuch II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux-Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktuelles Betriebssystem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller Artikel/Posten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbrauch/Verkauf - Übersicht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einkauf/Ausgaben - Übersicht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestand/Lager - Übersicht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offene Bestellungen:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>Neues Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe-Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übergeordnetes Adressverzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmerverzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunftsverzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persönlichen Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meerschweinchen-Farborakel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testverpaarungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verpaarungsübersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inzucht berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fremdzuchtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urlaubs-/Notfalltiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käfig-Verwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagrammdarstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auftragsbuch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiekkasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenblatt-Ver&amp;waltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiekbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sicherungskopie erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie &amp;wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Konfiguration/Sicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorkommen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tagebuch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktuelles &amp;Tier löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standardansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Erstellen/Übersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;rucken...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;HTML-Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zuchtgruppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ter&amp;minberechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ärzteverzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andere Adressen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigungs&amp;plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stallkarten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fakten-Ideen-Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namensvorschläge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhaltsverzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe/FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Symbolerklärungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank-&amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ergänzende Hinweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Danksagung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Über...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank-Export nach IIb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abstammungsnachweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deckblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertragserstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ausstehende Würfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An&amp;stehende Decktermine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Noch nicht abgegebene Jungtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verkaufte Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gekaufte Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ktueller Bestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrale Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtiere/Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfe/Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datenblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verpaarungen/Würfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Altersstruktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statusverhältnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M/&amp;W-Verteilung Stammtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;M/W-Verteilung Jungtiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;urfgrößen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alte Kopie wiederherstellen (W95/98/ME)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtsauen/Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Internationalization</source>
        <translation>&amp;Internationalisierung</translation>
    </message>
    <message>
        <source>&amp;Genetic differences</source>
        <translation>&amp;Genetische Unterschiede</translation>
    </message>
    <message>
        <source>&amp;Breeds/Colors</source>
        <translation>&amp;Rassen/Farben</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Käfige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adressen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;usgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten&amp;blätter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelles Stammtier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistiken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Worldwide</source>
        <translation>&amp;Weltweit</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Squeakchart - Diagrams/Charts</source>
        <translation>Squeakchart - Diagramme</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Werte speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grafik speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kreisdiagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Segmentabstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wenig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhältnisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prozente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Legende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Liniendiagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikale Gitternetzlinie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontale Gitternetzlinie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untertitel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten d. Achsen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Säulendiagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfslinien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schriftart für</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legendentitel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x-Achse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y-Achse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten der Achse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x-Achsen Beschriftung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grafik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Farbzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Über</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis-Diagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linien-Diagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Säulen-Diagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oupss...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Statistik geöffnet? Abbruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das erstellen der Grafikdatei war nicht möglich!&lt;br&gt;Fehlen die Zugriffsrechte auf den ausgewählten Ordner?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafik speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafikformate (*.png *.bmp *.ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafikformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Dateiendung des Dateinamens entspricht keinem der gültigen
Grafikformate (*.png, *.bmp, *.ppm)
Es wird automatisch das PNG-Format verwendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Erstellen der Grafik ist ein Fehler aufgetreten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm löschen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das von Ihnen ausgewählte Diagramm konnte nicht gelöscht werden!
Fehlen die Zugriffsrechte?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagrammdarstellung für das Programm &lt;b&gt;%1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2 Release %3, Win32-Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teil von %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;h3&gt;Kurzinformation!&lt;/h3&gt;Dieses Hilfsprogramm ist keine Tabellenkalkulation oder etwas vergleichbares. Es visualisiert lediglich bestimmte Daten aus Ihrer Meerschweinchenverwaltung.&lt;p&gt;Die standardmäßig ausgegebenen Daten können in gewissem Umfang Ihren persönlichen Ansprüchen angepaßt werden:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Ändern Sie Titel, Untertitel, Fußzeilen oder Achsenbeschriftung&lt;/li&gt;&lt;li&gt;Verbessern oder aktualisieren Sie Werte und Beschriftungen&lt;/li&gt;&lt;li&gt;Löschen Sie unsinnige Datensätze oder Datenfelder&lt;/li&gt;&lt;li&gt;Passen Sie das Diagrammlayout an. Hinzufügen/Entfernen von Titel, Fußzeile, Legende.... über das jeweilige Diagramm-Menü&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Nach Änderungen an den Daten/Datensätzen in der tabellarischen Ansicht müssen die Diagramme aktualisiert werden.&lt;/p&gt;&lt;p&gt;Intessante Diagramme können als Graphik oder in Form der tabellarischen Werte gespeichert werden.&lt;/p&gt;&lt;p&gt;Falls die Datenauswahl zur Visualisierung eines Diagrammtyps ungeeignet ist, wird dieser Typ inaktiv oder nicht angezeigt. Zum Beispiel ein Punkt für ein Liniendiagramm oder mehr als ein Datentyp für Kreisdaigramme.&lt;/p&gt;&lt;h3&gt;%1 befindet sich noch in der Entwicklung: Fehler und Unstimmigkeiten sind eher die Regel!&lt;/h3&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MasterTool</name>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Basis-/Stammdaten des Tiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kondition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten zu Größe, Gewicht und Kondition des Tiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Stammbaum, Stammbaumerstellung und -verwaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildergalerie für das Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfe und Verpaarungsdaten des Tiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwandt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen aller Verwandten (Vor- und Nachfahren)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auszeichnungen und Preise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MausData</name>
    <message>
        <source>Klick mich an, um ein Bild einzufügen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert die aktuellen Änderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bricht diesen Vorgang ab.&lt;br&gt;Alle Eingaben gehen verloren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das zugehörige Bild konnte nicht geladen werden!&lt;br&gt;Soll in Zukunft kein Bild mehr angezeigt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ausgewählte Bild konnte nicht geladen werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild ändern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das aktuelle Bild ersetzen oder kein Bild mehr anzeigen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kein Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Namen bzw. die Bezeichnung des Tiers darf nicht mit einer Ziffer beginnen.&lt;br&gt;Falsch ist:  3Anna oder 33&lt;br&gt;Alternativen:  Anna3 oder #33</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puuuhhh!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlechterwechsel?!&lt;br&gt;&lt;br&gt;Es existieren bereits Einträge im Bereich Würfe und/oder Zuchtpaar!&lt;br&gt;Ein Geschlechterwechsel kann nicht mehr durchgeführt werden!&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie das Datum der Kastration ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kastrationsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten sichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Sie haben den aktuellen Datensatz bearbeitet.&lt;/nobr&gt;Sollen die Änderungen gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein, &amp;verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Status dieses Tiers sollte Änderungen unwahrscheinlich machen?!&lt;br&gt;Mit Ausnahme des Todesdatums nach Abgabe natürlich.Wollen Sie trotzdem sichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist nicht möglich zwei Tiere mit gleichem Namen&lt;br&gt;anzulegen!? Versuchen Sie es doch mit einem Zahlenanhang&lt;br&gt;z.B. &quot;Mara2&quot;.&lt;br&gt;Ändern Sie bitte den Namen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oupss...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Stammtier wurde aus einem Ihrer Würfe übernommen.&lt;br&gt;Eine Änderung des Geburtsdatums ist hier nicht möglich!&lt;br&gt;&lt;br&gt;Ändern Sie stattdessen das Geburtsdatum im entsprechenden Wurf!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft-Zuchtname...verknüpfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie haben der aktuellen Herkunft &lt;b&gt;%1&lt;/b&gt; eine neue Zuchtnamenbezeichnung zugeordnet.&lt;p&gt;&lt;ul&gt;&lt;li&gt;alt: &lt;b&gt;%2&lt;/b&gt;&lt;/li&gt;&lt;li&gt;neu: &lt;b&gt;%3&lt;/b&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;Soll die neue Bezeichnung für die gewählte Herkunft gespeichert werden?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MausDataDlg</name>
    <message>
        <source>Stammtier-Eingabe...Basisdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist nicht möglich zwei Tiere mit gleichem Namen&lt;br&gt;anzulegen!? Versuchen Sie es doch mit einem Zahlenanhang&lt;br&gt;z.B. &quot;Mara2&quot; oder einer anderen Variation.&lt;br&gt;Ändern Sie bitte den Namen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft...?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Herkunft ist neu!&lt;br&gt;Wollen Sie die zugehörigen Daten sofort eingeben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft-Zuchtnamen...verknüpfen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie haben der aktuellen Herkunft &lt;b&gt;%1&lt;/b&gt; eine neue Zuchtnamenbezeichnung zugeordnet.&lt;p&gt;&lt;ul&gt;&lt;li&gt;alt: &lt;b&gt;%2&lt;/b&gt;&lt;/li&gt;&lt;li&gt;neu: &lt;b&gt;%3&lt;/b&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;Soll die neue Bezeichnung für die gewählte Herkunft gespeichert werden?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MausList</name>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl nach Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zur Abgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgegeben/Tod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalten anzeigen (max.4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtgruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statusicons einfärben (m/w)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;b&gt;Suchen....&lt;/b&gt;&lt;p&gt;Namen des Tiers eingeben oder Teil des Namens eingeben, z. B.:&lt;ul&gt;&lt;li&gt;&quot;L*&quot; listet alle Tiere mit &quot;L&quot; beginnend&lt;/li&gt;&lt;li&gt;&quot;*ele*&quot; listet alle Tiere die &quot;ele&quot; enthalten&lt;/li&gt;&lt;li&gt;&quot;*aria&quot; listet alle Tiere auf &quot;aria&quot; endend&lt;/li&gt;&lt;/ul&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;b&gt;Suchen....&lt;/b&gt;&lt;br&gt;Erweiterte Suchfunktionen direkt im Tierverzeichnis...&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unabhängig vom Anfangsbuchstaben
alle Tiere auflisten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigeauswahl nach Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller gleichgeschlechtlich gehaltenen Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller Zuchttiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller abgegebenen Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller Tiere zur Abgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller verstorbenen Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller abgegebenen und verstorbenen Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Spaltenzahl erreicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Da es sich hier um ein Inhaltsverzeichnis handelt, ist die maximale Spaltenzahl auf vier begrenzt. Bitte entfernen Sie eine Spalte, bevor Sie eine Neue setzen!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MausMain</name>
    <message>
        <source>Abgegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohhh...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der zuletzt von Ihnen bearbeitete Datensatz&lt;br&gt;läßt sich nicht aufrufen?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2%3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen%1%2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen%1%2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kastrate%1%2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt%1%2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ab/Tod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: Aktuelle Altersstruktur %1SubTitle: des Bestands%2Footer: Datum: %3%6Alter(Monate)/Anzahl%7Tiere%8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: Statusverhältnis%1SubTitle: aller erfassten Stammtiere%2Footer: Zahl der Tiere vs. Status; Datum: %3%6Status/Anzahl%7Tiere%8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: Verhältnis der Geschlechter %1SubTitle: für alle erfassten Stammtiere%2Footer: Datum: %3%6Geschlecht/Anzahl%7Tiere%8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: Verhältnis der Geschlechter %1SubTitle: für alle erfassten Jungtiere%2Footer: Datum: %3%6Geschlecht/Anzahl%7Tiere%8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: Wurfgrößen%1SubTitle: aller erfassten Würfe%2Footer: Datum: %3%6Größe/Anzahl%7Würfe%8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: Geburtsgewichte aller Jungtiere
SubTitle: Gew. im Mittel: %2gr
Footer: Datum: %3.%4.%5
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importdatei wählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiekbuch-Importformat (*.qex)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MedParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Dauermedikationen&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#F5F5F5 border=0 width=100%&gt;&lt;tr&gt;&lt;td&gt;&lt;font size=+2&gt;Dauermedikationen&lt;/font&gt; ...für die Woche vom  %2 bis %3&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=3 cellspacing=0&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%3&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%4&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%5&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%6&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%7&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%8&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tier&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Arzneimittel&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Dosierung&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;%2&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;%6&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;%7&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;%8&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr &gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td align=&quot;center&quot; bgcolor=#efefef&gt;%4&lt;/td&gt;&lt;td align=&quot;center&quot; &gt;%5&lt;/td&gt;&lt;td align=&quot;center&quot; bgcolor=#efefef&gt;%6&lt;/td&gt;&lt;td align=&quot;center&quot; &gt;%7&lt;/td&gt;&lt;td align=&quot;center&quot; bgcolor=#efefef&gt;%8&lt;/td&gt;&lt;td align=&quot;center&quot; &gt;%9&lt;/td&gt;&lt;td align=&quot;center&quot; bgcolor=#efefef&gt;%10&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FAFBCA&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td align=&quot;center&quot; bgcolor=#ffffaa&gt;%4&lt;/td&gt;&lt;td align=&quot;center&quot; &gt;%5&lt;/td&gt;&lt;td align=&quot;center&quot; bgcolor=#ffffaa&gt;%6&lt;/td&gt;&lt;td align=&quot;center&quot; &gt;%7&lt;/td&gt;&lt;td align=&quot;center&quot; bgcolor=#ffffaa&gt;%8&lt;/td&gt;&lt;td align=&quot;center&quot; &gt;%9&lt;/td&gt;&lt;td align=&quot;center&quot; bgcolor=#ffffaa&gt;%10&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeldeDlg</name>
    <message>
        <source>Erinnerung!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gereinigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diff. [Tage]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nächster Reinigungstermin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;b&gt;Gereinigt?&lt;/b&gt; ...** Klicken Sie mit der rechten Maustaste auf den Eintrag **...&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heute gereinigt...markierter Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heute gereinigt...alle Käfige Ställe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Reinigungsdatum...markierter Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Reinigungsdatum...alle Käfige/Ställe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigungsdatum...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das neue Reinigungsdatum für alle Käfige/Ställe eingetragen werden
oder nur für die vom Termin her überfälligen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nur überfällige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModulDlg</name>
    <message>
        <source>Module...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verfügbare Module f. Quiekbuch II:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiekgraf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiekkasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthDlg</name>
    <message>
        <source>&lt;qt&gt;&lt;b&gt;Erläuterung:&lt;/b&gt;&lt;p&gt;&lt;table border=1 bgcolor=#D7E1DB&gt;&lt;tr&gt;&lt;td&gt;Tag (ohne vorgest. Null):&lt;/td&gt;&lt;td&gt;&lt;b&gt;d&lt;/b&gt;&lt;/td&gt;&lt;td&gt;z.B. 1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Tag (Numerisch):&lt;/td&gt;&lt;td&gt;&lt;b&gt;dd&lt;/b&gt;&lt;/td&gt;&lt;td&gt;z.B. 01&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Monat (ohne vorgest. Null):&lt;/td&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;z.B. 9&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Monat (Numerisch):&lt;/td&gt;&lt;td&gt;&lt;b&gt;MM&lt;/b&gt;&lt;/td&gt;&lt;td&gt;z.B. 09&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Monat (Abk.):&lt;/td&gt;&lt;td&gt;&lt;b&gt;MMM&lt;/b&gt;&lt;/td&gt;&lt;td&gt;z.B. Sep&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Monat (Name):&lt;/td&gt;&lt;td&gt;&lt;b&gt;MMMM&lt;/b&gt;&lt;/td&gt;&lt;td&gt;z.B. September&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Jahr (vollständig):&lt;/td&gt;&lt;td&gt;&lt;b&gt;CCYY&lt;/b&gt;&lt;/td&gt;&lt;td&gt;z.B. 1967&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Jahr (ohne Jahrhundert):&lt;/td&gt;&lt;td&gt;&lt;b&gt;YY&lt;/b&gt;&lt;/td&gt;&lt;td&gt;z.B. 67&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Kombinieren Sie sich Ihr eigenes Datumsformat.&lt;br&gt;Hier einige Beispiele:&lt;p&gt;&lt;table border=1 bgcolor=#D9D8E0&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;dd&lt;/b&gt;.&lt;b&gt;MM&lt;/b&gt;.&lt;b&gt;CCYY&lt;/b&gt;&lt;/td&gt;&lt;td&gt;01.09.1967&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;d&lt;/b&gt;. &lt;b&gt;MMM&lt;/b&gt; `&lt;b&gt;YY&lt;/b&gt;&lt;/td&gt;&lt;td&gt;1 Sep `67&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;CCYY&lt;/b&gt;-&lt;b&gt;MM&lt;/b&gt;-&lt;b&gt;dd&lt;/b&gt;&lt;/td&gt;&lt;td&gt;1967-09-01&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;/&lt;b&gt;d&lt;/b&gt;/&lt;b&gt;YY&lt;/b&gt;&lt;/td&gt;&lt;td&gt;9/1/67&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MMM&lt;/b&gt; &lt;b&gt;dd&lt;/b&gt;, &lt;b&gt;CCYY&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Sep 01, 1967&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MMMM&lt;/b&gt; &lt;b&gt;d&lt;/b&gt;, &lt;b&gt;CCYY&lt;/b&gt;&lt;/td&gt;&lt;td&gt;September 1, 1967&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;br&gt;&lt;b&gt;Hinweis:&lt;b&gt;&lt;br&gt;&lt;table &gt;&lt;tr&gt;&lt;td&gt;a)&lt;/td&gt;&lt;td&gt;Füllende Zeichen oder Leerzeichen sind frei wählbar,&lt;br&gt;solange eine Gesamtlänge von 13 Zeichen für&lt;br&gt;das Format nicht überschritten wird&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;b)&lt;/td&gt;&lt;td&gt;Das Platzangebot für ein Datumsfeld ist eingeschränkt&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;c)&lt;/td&gt;&lt;td&gt;Am besten einfach ausprobieren!&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datumsformat...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiColorDlg</name>
    <message>
        <source>Mehrfarbigkeit über Namen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Wählen Sie mehrfarbige Farbschläge nach den Namen aus!&lt;br&gt;Zum Beispiel &lt;b&gt;Schwarz-Rot-Weiß&lt;/b&gt;:&lt;br&gt;&lt;table cellpadding=3 cellspacing=3&gt;&lt;tr&gt;&lt;td&gt;Erstes Feld:&lt;/td&gt;&lt;td bgcolor=#FFFFC6&gt;&lt;b&gt;Schwarz&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Zweites Feld:&lt;/td&gt;&lt;td bgcolor=#FFFFC6&gt;&lt;b&gt;Rot&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Drittes Feld:&lt;/td&gt;&lt;td bgcolor=#FFFFC6&gt;&lt;b&gt;Weiß&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zweite Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dritte Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unvollständig...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Angaben sind unvollständig!
Wollen Sie die Eingabe verlassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiOldieDlg</name>
    <message>
        <source>Beseitigung von Mehrfacheinträgen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;Vorgehensweise&lt;/b&gt;:&lt;p&gt;&lt;ol&gt;&lt;li&gt;Das Tier, das in der Datenbank verbleiben soll, bitte mit der rechten Maustaste anklicken und über das Menü markieren&lt;/li&gt;&lt;li&gt;Alle Tiere, die durch die Daten des markierten Tieres ersetzt werden sollen, bitte per Mausklick auf das Kästchen &quot;abhaken&quot;&lt;/li&gt;&lt;li&gt;Den Knopf &quot;Reduzieren&quot; drücken&lt;/li&gt;&lt;ol&gt;&lt;br&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;lle markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbleibt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Tier soll in der Datenbank verbleiben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben kein Tier festgelegt, das in der Datenbank verbleiben soll?
Bitte legen Sie zuerst mit einem Klick mit der rechten Maustaste
das entsprechende Tier fest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Sie haben kein Tier festgelegt, das ersetzt werden soll?&lt;br&gt;&lt;br&gt;Bitte markieren (&quot;Haken setzen&quot;) Sie mindestens &lt;b&gt;EIN&lt;/b&gt; Tier,&lt;br&gt; das durch das &lt;font color=#FF8040&gt;&lt;b&gt;ORANGE&lt;/b&gt;&lt;/font&gt; Hinterlegte ersetzt werden soll!&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigener Elternteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Diese Tiere wären ihr eigener Elternteil geworden; dort steht jetzt &quot;unbekannt&quot;:&lt;br&gt;%1&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fertig!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde ein überzähliger Datensatz gelöscht!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden %1 überzählige Datensätze gelöscht!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDlg</name>
    <message>
        <source>Persönliche Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.(d):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel.(p):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben Eingaben oder Änderungen vorgenommen!&lt;br&gt;Wollen Sie trotzdem abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname zu lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Zuchtname hat %1 Zeichen; gespeichert werden höchstens %2:&lt;br&gt;&lt;br&gt;&lt;b&gt;%3&lt;/b&gt;&lt;br&gt;&lt;br&gt;Bitte kürzen Sie ihn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NDListParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Anstehende Decktermine&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Anstehende Decktermine&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;%1&lt;td&gt;&lt;b&gt;Zuchtsau&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;letzter Wurf am&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Zuchtpause&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;neuer Decktermin&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FFF2EC&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3 Tage&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3 Tage&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geb. *%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NZInput</name>
    <message>
        <source>Neuer Eintrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spezialfall: Medikamente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACHTUNG: Der Eintrag in der Medikationszeile wird in der Krankenakte innerhalb der Konditons-Ansicht
als Auswahl zur Verfügung gestellt!
Gestalten Sie Ihre Eingabe am besten gleich so, daß sie Ihren Vorgaben am ehesten entspricht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie müssen diesem Eintrag einen Titel zuordnen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diesem Titel wurde keine Beschreibung zugeordnet.&lt;br&gt;Ist das beabsichtigt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppelt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Titel existiert bereits!
Bitte wählen Sie einen neuen Titel!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NZList</name>
    <message>
        <source>Liste der Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcher Titel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Titel markiert!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie wollen den aktuellen Titel&lt;p&gt;&lt;center&gt;&lt;h2&gt;%1&lt;/h2&gt;&lt;/center&gt;&lt;p&gt;wirklich löschen?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NZWidget</name>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NachfrageWidget</name>
    <message>
        <source>egal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchergebnisse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen Eintrag?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert!&lt;br&gt;Bitte markieren Sie mit der Maus zuerst den Eintrag,&lt;br&gt;für den geeignete Abgabetiere gesucht werden sollen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf obige Anfrage hin reserviertes Tier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Suchergebnis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Tiere im Suchergebnis vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfragen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach geeigneten Tieren suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Anfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfrage bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfrage löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfragen ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfrage vom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfrage von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frist bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>res. für</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Anfrage anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierung entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierung/Bezahlung bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum reservierten Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne Abnehmer/Anfragenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfragenliste ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservieren für Anfragenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgeben an Anfragenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne res. Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisliste ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert!&lt;br&gt;Bitte markieren Sie mit der Maus zuerst den Eintrag,&lt;br&gt;der bearbeitet werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Für diese Anfrage wurde bereits ein Tier reserviert.&lt;br&gt;Bedenken Sie folgendes:&lt;br&gt;Auch wenn Sie die Kriterien ändern, bleibt die bisherige&lt;br&gt;Reservierung bestehen.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert!&lt;br&gt;Bitte markieren Sie mit der Maus zuerst den Eintrag,&lt;br&gt;der entfernt werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vom &lt;b&gt;%1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie beabsichtigen die Nachfrage&lt;ul&gt;&lt;li&gt;%1 von &lt;b&gt;%2&lt;/b&gt;&lt;/li&gt;&lt;/ul&gt;zu löschen!  Die Daten sind unwiderruflich verloren!&lt;br&gt;Trotzdem löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für welches Tier?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie müssen zuerst die Anfrage markieren,&lt;br&gt;für die die Reservierung entfernt werden soll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welches Tier?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie müssen zuerst das Tier markieren,&lt;br&gt;das reserviert werden soll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfrage?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann die dazugehörige Anfrage gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Nachfragen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Nachfragen vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgf. [Tage]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reserv. für</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachfragender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachfragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller Nachfragen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NachweisLabels</name>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Speichern war nicht möglich!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NachweisWidget</name>
    <message>
        <source>Abstammungsnachweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skaliert den Abstammungsnachweis zwischen
Vollansicht und 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menü mit allen Gestaltungs-/Designfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internationalisiert Ihre Hauptausgabetexte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PDF-Dokument erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als &amp;Grafik speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titelzeile bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis Schriftart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahnen-Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum-Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum Basistier ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Ahnen ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaumergänzungen ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur drei Generationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datumsergänzungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchterdaten-Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchterdaten ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterschrift ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo/Logo/Grafik-Bereiche konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild Bereich A...ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild Bereich B...ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrund/Hintergrundbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bemerkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse + Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe + Gencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammbaum-Proportionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis-Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe/Gencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das zu ladende Bild/Logo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildformate (*.jpg;*.bmp;*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Legen Sie bitte einen neuen Namen fest...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie haben keinen Namen gewählt?! Wollen Sie einen Namen eintragen oder das Fenster schließen und
damit den Import abbrechen?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Eintragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oupss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Es ist nicht möglich zwei Tiere mit gleichem Namen anzulegen!? Versuchen Sie es doch mit einem Zahlanhang statt &lt;b&gt;%1&lt;/b&gt; z.B. &lt;b&gt;&quot;%2&quot;&lt;/b&gt;. Ändern Sie bitte den Namen!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamensDialog</name>
    <message>
        <source>männlichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiblichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phantasie-Namen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl an Namen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phantasie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABC-Auswahl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurze Hinweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelne Namen einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehrere Namen aus Datei einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namen als Eingabe übernehmen und Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelnamen hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganze Namensliste einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namen löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namen hinzufügen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Bitte geben Sie einen &lt;b&gt;%1&lt;/b&gt; Namen ein, der in die Liste aufgenommen werden soll:&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Name darf &quot;##&quot; nicht enthalten und nicht mit &quot;#&quot; beginnen oder enden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doublette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Namen ist bereits vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Daten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Programm konnte auf die Namensliste nicht zugreifen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namensliste...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Sie möchten eine komplette Namensliste neu einfügen.&lt;br&gt;Die Liste der &lt;b&gt;%1&lt;/b&gt; Namen sollte als Textdatei vorliegen.Handelt es sich um eine Liste von Namen getrennt durch&lt;ul&gt;&lt;li&gt;&lt;font color=#0000FF&gt;&lt;b&gt;&quot;Semikolon&quot; (z.B. &quot;Mia;Teresa;Maya;Sina&quot;)&lt;/b&gt;&lt;/font&gt;&lt;/li&gt;&lt;/ul&gt;oder &lt;ul&gt;&lt;li&gt;&lt;font color=#0000FF&gt;&lt;b&gt;neuen Zeile (Trennung durch Zeilenumbruch)&lt;/b&gt;&lt;/font&gt;?&lt;/li&gt;&lt;/ul&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Semikolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zeilenumbruch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text-Datei (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei konnte nicht eingelesen werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Namen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten keine Namen gefunden werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Programm konnte die neue Namensliste nicht speichern!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neueintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurdern insgesamt &lt;b&gt;%1&lt;/b&gt; Namen neu eingetragen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Soll der Name &lt;b&gt;%1&lt;/b&gt; aus der Liste entfernt werden?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Programm konnte auf die Namensliste nicht zugreifen,
ein Entfernen war nicht möglich!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie mit der rechten Maustaste auf einen der Namen:&lt;ol&gt;&lt;li&gt;&lt;b&gt;Kopieren&lt;/b&gt;: Kopiert den markierten Namen in die Zwischenablage. Schließen Sie das Fenster. Um den Namen in ein Eingabefeld einzufügen (z. B. bei der Eingabe eines neuen Stammtiers), müssen Sie mir der rechten Maustaste in die Eingabezeile klicken und &quot;Einfügen&quot; anwählen&lt;/li&gt;&lt;li&gt;&lt;b&gt;Einzelnamen hinzufügen&lt;/b&gt;: Achten Sie darauf, daß richtige Feld angewählt zu haben: Männlich, Weiblich, Phantasie. Geben Sie den Namen ein und übernehmen Sie ihn&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ganze Namensliste einlesen&lt;/b&gt;: Dazu müssen Sie eine Textdatei mit Ihrer Namensliste vorliegen haben. Das Programm erkennt zwei Formatierungsarten. a) Die Namen in der Textdatei sind alle durch jeweils einen Semikolon von einander getrennt (z. B. Hans;Max;Willi) oder b) jeder Name ist in einer neuen Zeile. Wählen Sie die Datei aus und übernehmen Sie die Daten&lt;/li&gt;&lt;li&gt;&lt;b&gt;Löschen&lt;/b&gt;: Löscht den mit der Maus markierten Namenseintrag&lt;/li&gt;&lt;/ol&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewPixLabel</name>
    <message>
        <source>&lt;qt&gt;ungültiger Pfad:&lt;p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Möchten Sie das Bild bearbeiten oder in der erweiterten Ansicht öffnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotAffairsDlg</name>
    <message>
        <source>Notfall-/Urlaubs- und Gasttiere verwalten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Tier eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflegevertrag erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notfalltier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urlaubs-/Gasttier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meerschweinchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;table border=0 width=100%&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#FFEFE8 align=&quot;center&quot;&gt;&lt;font size=+1&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Besitzer:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;HK:%3&quot;&gt;%5&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Rasse/Farbe:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;aufgenommen am:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%9&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;abgegeben:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Abnehmer:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;AB:%1&quot;&gt;%7&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bemerkungen:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Aufenthalt bis:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Not-Telefon-Nr.:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bemerkungen:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;table border=0 width=100%&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#FFEFE8 align=&quot;center&quot;&gt;&lt;font size=+1&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Besitzer:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Rasse/Farbe:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Mutter:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Vater:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;aufgenommen am:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;abgegeben:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Abnehmer:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Medikation:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bemerkungen:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%9&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Aufenthalt bis:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Not-Telefon-Nr.:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Medikation:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bemerkungen:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%9&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Eintrag markiert?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll der Eintrag des Urlaubs-/Notfalltiers wirklich gelöscht werden?&lt;br&gt;Alle Daten sind unwiderruflich verloren!&lt;br&gt;Löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Eintrag anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflegevertrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für welches Tier?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte markieren Sie zuerst das Tier, für das ein Pflegevertrag erstellt werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Preis:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Preis/Tag:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Gesamtbetrag:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotInDlg</name>
    <message>
        <source>Kastrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Zuordnung:    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notfalltier          </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urlaubs-/Gasttier   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weder...noch...     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basisdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notfalltier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urlaubs-/Gasttier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Datenerfassung:    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlage anklicken zum Photo einfügen/bearbeiten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller weiblichen Stammtiere (&lt;b&gt;S&lt;/b&gt;), Fremdzuchttiere (&lt;b&gt;F&lt;/b&gt;),
 Notfalltiere (&lt;b&gt;N&lt;/b&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller männlichen Stammtiere (&lt;b&gt;S&lt;/b&gt;), Fremdzuchttiere (&lt;b&gt;F&lt;/b&gt;),
 Notfalltiere (&lt;b&gt;N&lt;/b&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schutzvertrag ausgegeben, vom Abnehmer unterschrieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erhalten am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgegeben am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medikation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflegevertrag unterschrieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufnahme am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufenthalt bis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis/Tag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtbetrag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notfall-Tel.Nr.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgegebenes
Zubehör/Futter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betrag ist inkorrekt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das zu ladende Bild...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildformate (*.jpg;*.bmp;*.png;*.tiff;*.svg;*.gif;*.mng)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotizBooks</name>
    <message>
        <source>Medikamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ernährung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe/Genetik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medikation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arzneimittel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurztext:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotizWindow</name>
    <message>
        <source>Fakten-Ideen-Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Eintrag anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Kategorie:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kategorien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Titel aus,
der bearbeitet werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Titel aus,
der gelöscht werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OPWidget</name>
    <message>
        <source>Dokument drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das aktuelle Dokument als PDF-Dokument speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ausgabefenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Datei erstellen...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectDataStore</name>
    <message>
        <source>%1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Adressen sind zu lang für ihr Feld und wurden gekürzt gespeichert:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;%3 %4&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2
%3 %4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel &quot;%1&quot; ist für die Tabelle %2 zu lang; der Text wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> und </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cavia aperea f. porcellus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wildtyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das erstellen der externen Datenbankdatei war nicht möglich!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Externe Datenbankdatei anlegen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlen die Zugriffsrechte auf den ausgewählten Ordner?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle %1 ist nicht verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, *%1*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, *%1* - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;table&gt;&lt;tr&gt;&lt;td colspan=3 bgcolor=#D7D7ff&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;img src=&quot;%2&quot; /&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=6&gt;&lt;b&gt;_____________________&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%3&lt;/td&gt;&lt;td rowspan=5&gt;&lt;img src=&quot;%4&quot; width=80 height=80/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Farbschlag:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Gencode:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%9&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;table&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#D7D7ff&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;img src=&quot;%2&quot; /&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=3&gt;&lt;b&gt;_____________________&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Farbschlag:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Gencode:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensatz nicht gefunden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2
%3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - &quot;namenlos&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totgeburt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank konnte nicht auf die Festplatte geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabellen konnten nicht geprüft werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle %1 ist beschädigt oder nicht lesbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen Augenblick...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank wird überprüft...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;table&gt;&lt;tr&gt;&lt;td colspan=3 bgcolor=#D7D7ff&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;img src=&quot;%2&quot; /&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=6&gt;&lt;b&gt;_____________________&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%3&lt;/td&gt;&lt;td rowspan=5&gt;&lt;img src=&quot;%4&quot; width=80 height=80/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Farbschlag:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%9&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;table&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#D7FFD7&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;img src=&quot;%2&quot; /&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=3&gt;&lt;b&gt;_____________________&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Farbschlag:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=20&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Lesen eines Stammeintrags:&lt;p&gt;Fehlercode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Überschreiben eines Stammeintrags:&lt;p&gt;Fehlercode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle %1 ist beschädigt oder nicht lesbar. Sie wird nicht verändert, ihre Daten stehen aber nicht zur Verfügung.
Bitte überprüfen Sie die Datenbank oder spielen Sie eine Sicherung zurück.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle %1 konnte nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für die Tabelle %1 kann kein neuer Schlüssel vergeben werden: &quot;%2&quot; ist länger als das Schlüsselfeld.
Bitte überprüfen Sie den Zähler &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben in die Tabelle %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle %1 ist beschädigt. Ihre Daten bleiben, wie sie sind; zu sehen ist, was lesbar ist.
Bitte überprüfen Sie die Datenbank oder spielen Sie eine Sicherung zurück.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis zur Tabelle %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;A:%1&quot;&gt;%2,&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Änderung konnte nicht vollständig zurückgenommen werden. Das Programm holt dies beim nächsten Öffnen der Tabellen nach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die fehlgeschlagene Änderung konnte nicht zurückgenommen werden.

Bitte beenden Sie Quiekbuch II und starten Sie es neu: Beim Start werden die Tabellen so wiederhergestellt, wie sie vor der Änderung waren. Bis dahin wird nichts gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Änderung konnte nicht begonnen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben in das Änderungsprotokoll der Datenbank (%1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben in den Index %1 der Tabelle %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Änderung ist in der Datenbank gespeichert. Die Einstellungen werden beim nächsten Start von Quiekbuch II nachgetragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td&gt;%1&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%2&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td&gt;%1&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%2&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;-&gt; %3 %&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Zahl an Zuchttieren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>davon männlich:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>davon weiblich:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchschnittsalter (Tage):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ältestes Zuchttier (Tage):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jüngstes Zuchttier (Tage):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100%&gt;&lt;tr&gt;&lt;td width=60%&gt;&lt;table width=100%&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#FFFFFF&gt;&lt;font size=+2&gt;&lt;b&gt;Zuchttierdaten&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie konnte nicht umbenannt werden (%1) und bleibt, wie sie ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie ist aufbewahrt als
%1

Bitte prüfen Sie Ihre persönlichen Daten und die Regel der Zuchtbuchnummern und geben Sie sie bei Bedarf erneut ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie kann nicht gelesen werden (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie ist nicht vollständig oder beschädigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei
%1
hält Einstellungen, die eine gespeicherte Änderung der Datenbank noch nachtragen sollte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darum wurde keine davon übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OldieDataField</name>
    <message>
        <source>&lt;qt&gt;&lt;h3&gt;&lt;center&gt;&lt;b&gt;Kein Tier ausgewählt...&lt;/b&gt;&lt;/center&gt;&lt;/h3&gt;&lt;hr&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td width=100&gt;---&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;---&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;---&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Besitzer:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;---&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;---&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;---&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Farbe:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;---&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Auszeichnung:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;---&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;h3&gt;&lt;center&gt;Tier aus Fremdzucht&lt;/center&gt;&lt;/h3&gt;&lt;hr&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Besitzer:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Farbe:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Auszeichnung:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%9&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;h3&gt;&lt;center&gt;Stammtier&lt;/center&gt;&lt;/h3&gt;&lt;hr&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Züchter:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Farbe:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Art:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OldieInDlg</name>
    <message>
        <source>Eingabe...(Weibchen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe...(Männchen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe...neues Fremdzuchttier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgegeben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auszeichnungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtbuch-Nr.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlage anklicken zum Photo einfügen/bearbeiten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller weiblichen Stammtiere (&lt;b&gt;S&lt;/b&gt;) bzw. weiblicher Tiere aus Fremdzucht (&lt;b&gt;F&lt;/b&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller männlichen Stammtiere (&lt;b&gt;S&lt;/b&gt;) bzw. männlicher Tiere aus Fremdzucht (&lt;b&gt;F&lt;/b&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsColorDlg</name>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrund:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Farbzuweisung an weitere
Datensätze erfolgt automatisch!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z&amp;uchtbuch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;iverses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Programmstart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startinfo (SplashScreen) einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinigungsmelder zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalendereintrag dieses Tages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Währung ist korrekt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Währung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafikausgabe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG - Qualität:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Sicherung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farberbformelausgabe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vollständig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reduzieren auf vom Wildtyp abweichende Loci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme Reduzierung (auch nicht reinerbig)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alphabetisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Blocks: Rasse -/- Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitraumfestlegung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deckakt bis Geburt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburt bis Trennung Jungtier/Mutter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburt bis Jungtierabgabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburt bis direktes Nachdecken:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fensteransicht Würfe - Details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...im Wurffenster Altersangabe für Jungtiere bei Verlust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfdetails in Kurzform:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatischer Zuchtbuchnummernvorschlag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier klicken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlage erstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BASISANSICHT: Verbergen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...der Preisangabe hinter &quot;erhalten am&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUFTRAGSBUCH: Zeitraumfestlegung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überfälligkeit in Tagen nach Abgabefähigkeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATENBLATT: &quot;Ausstehende Würfe&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfe anzeigen bis Überfälligkeit maximal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATENBLATT: &quot;Anstehende Decktermine&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junge Zuchtsauen in Terminausgabe einbeziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstes Decken nach Geburtsdatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen bis maximal Tage über Termin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckausgabe paßt nicht auf DIN A4...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...variablen Randbereich vergrößern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Standardwert, der passen sollte: 20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt bgcolor=#E1E1E1&gt;&lt;ul&gt;&lt;li&gt;Automatische Sicherung %1 %2&lt;/li&gt;&lt;li&gt;Ablage: %3&lt;/li&gt;&lt;li&gt;Speichern: %7&lt;/li&gt;&lt;li&gt;Zielverzeichnis: %8&lt;/li&gt;&lt;li&gt;%4 Bilder, %5 Grafiken, %6 Designs&lt;/li&gt;&lt;/ul&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurzinformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;table&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;100&lt;/td&gt;&lt;td&gt;=&lt;/td&gt;&lt;td&gt;keine Komprimierung, maximale Qualität, große Datei&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;1&lt;/td&gt;&lt;td&gt;=&lt;/td&gt;&lt;td&gt;max. Komprimierung, minimale Qualität, kleine Datei&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverOPW</name>
    <message>
        <source>Datenblattverwaltung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenblätter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Auswahl...klicken Sie links auf einen Listenpunkt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummerierung der Listenelemente
einfügen bzw. weglassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Dokument öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das aktuelle Dokument speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das aktuelle Dokument als PDF-Dokument speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ausgabefenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Angabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Gesamtbestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouupss...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nichts zum Speichern???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML-Format (*.html *htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das erstellen der Datei war nicht möglich!&lt;br&gt;Fehlen die Zugriffsrechte auf den ausgewählten Ordner?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen Sie ein Datenblatt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumente (*.html *htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Öffnen der Datei war nicht möglich!&lt;br&gt;Fehlen die Zugriffsrechte?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Datei erstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die vorige Seite der Liste zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die nächste Seite der Liste zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverTreeWidget</name>
    <message>
        <source>Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Großmutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Großvater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>großmutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>großvater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legende:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...Fremdzuchttier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...Stammtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...weiblich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...männlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtier als Ahne einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fremdzuchttier als Ahne einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahne (inkl. Ast) löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu diesem Stammtier wechseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fremdzuchttier Daten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;center&gt;&lt;b&gt;UNBEKANNT...&lt;/b&gt;&lt;br&gt;...klicken Sie bitte mit der Maus auf das weiße Feld,&lt;br&gt;um einen Ahnen einzugeben!&lt;/center&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;center&gt;&lt;b&gt;AST FOLGEN...&lt;/b&gt;&lt;br&gt;...klicken Sie bitte mit der Maus auf das Dreieck,&lt;br&gt;um diesem Stammbaumast weiter zu folgen!&lt;/center&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;center&gt;&lt;b&gt;UNBEKANNT...&lt;/b&gt;&lt;br&gt;...klicken Sie bitte mit der Maus auf das weiße Feld, um einen Ahnen einzugeben!&lt;/center&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Tier kann hier nicht als Ahne eingetragen werden: Es ist das Tier selbst oder einer seiner Nachkommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie beabsichtigen dieses Tier aus dem Stammbaum zu entfernen!&lt;br&gt;Der ganze Zweig wird dadurch gelöscht!&lt;p&gt;Wollen Sie trotzdem fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaarWurfWidget</name>
    <message>
        <source>Verpaarungsfenster zeigen/verbergen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Verpaarungen: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfefenster zeigen/verbergen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Würfe: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verpaarungen verborgen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verpaarungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfe verborgen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfe:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageElements</name>
    <message>
        <source>FREMDZUCHT-Abstammungsnachweis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageImage</name>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Erstellen der Grafik ist ein Fehler aufgetreten!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagedText</name>
    <message>
        <source>Einen Augenblick...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenblatt wird erstellt...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaintedSheet</name>
    <message>
        <source>PDF-Datei erstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Data File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PairDlg</name>
    <message>
        <source>Übersicht - erfolgreiche Verpaarungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfolgr. Verpaarungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortierung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiblich-Männlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männlich-Weiblich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Würfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistik/Paar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistik/Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rassen/Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inzuchtkoeffizient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ahnenverlust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blutanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler bei der Namensauflösung....Abbruch!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohhh...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Die Zuchtpaardaten konnten nicht wiedergegeben werden.&lt;p&gt;Ist einer der Partner gelöscht worden?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;table width=100% cellpadding=5&gt;&lt;tr&gt;&lt;td&gt;&lt;table cellspacing=4 width=100%&gt;&lt;tr&gt;&lt;td colspan=2 align=&quot;center&quot; bgcolor=#F1E4C5&gt;&lt;h3&gt;%2&lt;/h3&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=30%&gt;Name:&lt;/td&gt;&lt;td width=70%&gt;&lt;nobr&gt;&lt;b&gt;&lt;a href=&quot;A:%1&quot;&gt;%2&lt;/a&gt;&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Zuchtname:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;Geschlecht:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%10&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;Alter:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%4, &lt;b&gt;geb.&lt;/b&gt; %5&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Rasse/Farbe:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%6&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Gencode:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%7&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Züchter:&lt;/td&gt;&lt;td width=20%&gt;&lt;nobr&gt;&lt;b&gt;&lt;a href=&quot;HKM:%8&quot;&gt;%9&lt;/a&gt;&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table cellspacing=4 width=100%&gt;&lt;tr&gt;&lt;td colspan=2 align=&quot;center&quot; bgcolor=#E4F1C5&gt;&lt;h3&gt;%2&lt;/h3&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=30%&gt;Name:&lt;/td&gt;&lt;td width=70%&gt;&lt;nobr&gt;&lt;b&gt;&lt;a href=&quot;A:%1&quot;&gt;%2&lt;/a&gt;&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Zuchtname:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;Geschlecht:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%10&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;Alter:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%4, &lt;b&gt;geb.&lt;/b&gt; %5&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Rasse/Farbe:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%6&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Gencode:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%7&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Züchter:&lt;/td&gt;&lt;td width=20%&gt;&lt;nobr&gt;&lt;b&gt;&lt;a href=&quot;HKP:%8&quot;&gt;%9&lt;/a&gt;&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechseln?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die Verpaarungsübersicht verlassen und zum ausgewählten Stammtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in die Hauptansicht wechseln?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...einfach die Daten des Fremdzuchttiers aufrufen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...die Verpaarungsansicht verlassen und zur Basisansicht des ausgewählt Tiers wechseln?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechsel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Wollen Sie...&lt;ul&gt;&lt;li&gt;&lt;nobr&gt;%1&lt;/nobr&gt;&lt;/li&gt;&lt;li&gt;...die erfolgreiche Verpaarung mit diesem Partner hier anzeigen lassen?&lt;/li&gt;&lt;/ul&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Basisansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verpaarung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParentLitterRows</name>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Datum:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=8&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Partner:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=8&gt;%3&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Name&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Geschlecht&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Abgabedatum&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Abnehmer&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Verlust am%1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Ursache&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Alter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#e2eaff&gt;&lt;td bgcolor=#ffffff align=&quot;right&quot;&gt;&lt;i&gt;0.&lt;/i&gt;&lt;/td&gt;&lt;td align=&quot;left&quot; colspan=9 &gt;keine Jungtiere erfasst&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td align=&quot;right&quot;&gt;&lt;i&gt;%0&lt;/i&gt;&lt;/td&gt;&lt;td bgcolor=white&gt;%1&lt;/td&gt;&lt;td bgcolor=white&gt;%3&lt;/td&gt;&lt;td bgcolor=white&gt;%4&lt;/td&gt;&lt;td bgcolor=white&gt;%5&lt;/td&gt;&lt;td bgcolor=white&gt;%6&lt;/td&gt;&lt;td bgcolor=white&gt;%7&lt;/td&gt;&lt;td bgcolor=white&gt;%8&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td align=&quot;right&quot;&gt;&lt;i&gt;%0&lt;/i&gt;&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%1&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%3&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%4&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%5&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%6&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%7&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%8&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartnerPanel</name>
    <message>
        <source>? Monate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Monate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=#BF0000&gt;tot&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier unbenannt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PedigreeAssignSave</name>
    <message>
        <source>Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 als %3 machte das Tier zu seinem eigenen Vorfahren und wird nicht eingetragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 bleibt %3, die Datei nennt %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PedigreeSectionParser</name>
    <message>
        <source>Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Pfad kommt doppelt vor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeile des Kindes fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Pfad besteht nicht aus &quot;v&quot; und &quot;m&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Pfad reicht über zwölf Generationen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile nicht übernommen: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei endet mitten in dieser Zeile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeriodChoice</name>
    <message>
        <source>Dieses Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letztes Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzter Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerdefiniert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Angabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beginnend mit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerdefinierte Buchungen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitraum: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PflegeDlg</name>
    <message>
        <source>Pflegevertrag erstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medikation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haltungshinweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PFLEGEVERTRAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Pflegevertrag wird geschlossen zwischen dem Halter des Tieres:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und dem Pfleger/Betreuer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Pflegevertrag umfasst folgende Tiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgaben und Hinweise des Tierhalters zu den Tieren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgendes Zubehör/Futter wurde mitgegeben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betreuungszeitraum  beginnt am </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> und endet am </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Entgelt beträgt </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Ort, Datum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Tierhalter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Pfleger/Betreuer)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PflegeVertrag</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medikation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie einen anderen Halter
aus der Adressliste &quot;Herkunft&quot; oder &quot;Abnehmer&quot;  aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fügt eine neue Reihe zur Eingabe
eines weiteren Tiers ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert den allgemeinen Vertragstext!
Passen Sie den Text Ihren Bedürfnissen/Vorstellungen an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;center&gt;Pflegevertrag&lt;/center&gt;&lt;/h2&gt;&lt;hr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Pflegevertrag wird geschlossen zwischen dem Besitzer des Tieres:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und dem Pfleger/Betreuer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Pflegevertrag umfasst folgende Tiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pflegehinweise/Medikation für die einzelnen Tiere (Zuordnung nach Tiernummerierung):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Betreuungszeitraum  beginnt am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und endet am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Entgelt beträgt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/Tag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgendes Zubehör/Futter wurde mitgegeben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeiner Vertragstext:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Notfall-Telefonnummer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der allgemeine Vertragstext konnte nicht gespeichert werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertragstext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der allgemeine Vertragstext wurde erfolgreich gespeichert!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Tierhalter verpflichtet sich während der Pflegschaft entstehende Tierarztkosten gegen Vorlage der Tierarztrechnung zu übernehmen. Für Schäden, die durch die Tiere entstehen, haftet der Tierhalter, es sei denn, der Pfleger/Betreuer handelt grob fahrlässig und vernachlässigt seine Aufsichtspflicht.

Der Tierhalter nimmt die Tiere am Ende des Betreuungszeitraums wieder zu sich; eine Verlängerung ist rechtzeitig anzukündigen. Der Tierhalter hinterlegt eine Kaution von 25 Euro, die in voller Höhe zurückgezahlt wird, sofern keine Tierarztbehandlung oder sonstige Kosten zu begleichen sind.

Der Pfleger/Betreuer bestätigt mit seiner Unterschrift, dass er über die zur Haltung der Tiere nötigen Kenntnisse verfügt, dass Räume und Haltungsbedingungen artgerecht sind und dass er die Tiere nach den Vorgaben des Tierhalters bestmöglich versorgen wird.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhoMoDialog</name>
    <message>
        <source>Pfad ungültig...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gefunden werden.
Bitte überprüfen Sie den gesetzten Pfad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohhh...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann es sein, daß eine Bilddatei gleichen Namens bereits existiert?
Diese wird übernommen!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoModDialog</name>
    <message>
        <source>zusammen mit den Stammdaten anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untertitel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohhh...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann es sein, daß eine Bilddatei gleichen Namens bereits existiert?
Das Programm verwendet die Vorhandene.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoPage</name>
    <message>
        <source>Bild/Photographie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Wollen Sie ein &lt;b&gt;Photo&lt;/b&gt; des Tiers einbinden?&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Klicken Sie dazu unten auf das große Feld und geben Sie den Pfad an.&lt;p&gt;Es werden die Bildformate JPEG, BMP, TIFF, GIF, SVG, MNG und PNG akzeptiert.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klick mich an, um ein Bild einzufügen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie ein Bild...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder (*.jpg;*.png;*.mng;*.tiff;*.svg;*.gif;*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das zugehörige Bild konnte nicht geladen werden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicInsertDlg</name>
    <message>
        <source>Bilderposition/-eigenschaften bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild - Eigenschaften/Darstellung </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linksbündig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechtsbündig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skalieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmen - Eigenschaften/Darstellung </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farbiger Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmen aus Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbauswahl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmenbreite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie ein Bild...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildformate (*.bmp;*.png;*.jpg;*.xpm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicPreviewSelect</name>
    <message>
        <source>Bildauswahl...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1,%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zur Photogalerie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;b&gt;&lt;u&gt;Klicken Sie das Bild an&lt;/u&gt;&lt;/b&gt;, das in der Basisansicht gezeigt werden soll...&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;u&gt;Keine Bilder&lt;/u&gt; zur Auswahl vorhanden...&lt;br&gt;&lt;br&gt;Gehen Sie bitte in den Bereich &quot;&lt;b&gt;Photos&lt;/b&gt;&quot; und fügen Sie der Bildergalerie einige Bilder zu.&lt;br&gt;Anschließend können Sie aus der Galerie des Tieres das Bild für die Titelseite auswählen! &lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Bild einfügen, ändern, löschen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder (*.jpg *.png *.mng *.tiff *.svg *.gif *.bmp *.JPG *.PNG *.MNG *.TIFF *.SVG *.GIF *.BMP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie ein Bild...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <source>Das Bild konnte nicht in den Bilderordner kopiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PixLabel</name>
    <message>
        <source>&lt;qt&gt;ungültiger Pfad:&lt;p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pixi</name>
    <message>
        <source>Fehler beim Laden des Bildes!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PostenDlg</name>
    <message>
        <source>Sack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ballen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tüte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kruke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bannerwerbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flyer/Plakat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten/Artikel eingeben bzw. ändern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Standardeinkauf...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge/Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Händler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatisch Nachbestellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei Mindestbestand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listet alle Einträge der Quibu-Kategorie:&lt;br&gt;&lt;center&gt;&lt;b&gt;Herkunft&lt;/b&gt;&lt;/center&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listet alle Einträge der Quibu-Kategorie:&lt;br&gt;&lt;center&gt;&lt;b&gt;Ärzte&lt;/b&gt;&lt;/center&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listet alle Einträge der Quibu-Kategorie:&lt;br&gt;&lt;center&gt;&lt;b&gt;Extra Adressen&lt;/b&gt;&lt;/center&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Bezeichnung ist zwingend erforderlich!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorhanden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der gewählten Kategorie existiert bereits ein Posten/Artikel mit dieser Bezeichnung!
Bitte benennen Sie den Posten/Artikel um.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge/Preis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Eingaben zu Menge und Preis sind unvollständig!

Diese Angaben sind nicht zwingend erforderlich, erleichtern aber Ihre
Buchungen bei Ein- und Verkauf!

Wollen Sie die Eingabe vervollständigen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheitenbezeichnung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist für die Bestandsführung zwingend notwendig eine Einheit
für den Posten/Artikel anzugeben!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Bitte verwenden Sie für die Mengenangabe folgendes Format:&lt;br&gt;&lt;br&gt;&lt;p&gt;z.B. &lt;b&gt;112.99&lt;/b&gt; oder einfach &lt;b&gt;55&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;p&gt;Bitte verwenden Sie einen Punkt zum Kenntlichmachen der Dezimalstellen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Bitte verwenden Sie folgendes Währungsformat:&lt;br&gt;&lt;br&gt;&lt;p&gt;z.B. &lt;b&gt;112.99&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;p&gt;Bitte verwenden Sie einen Punkt zum Kenntlichmachen der Dezimalstellen (Centanteil)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mengenbezeichnung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Mengenbezeichnung wurde geändert.

Bitte berechnen Sie den aktuellen Bestand anhand alter und neuer
Mengenbezeichnung um!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PostenListView</name>
    <message>
        <source>Kategorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge/Preis [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Händler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachbest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neuer Posten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten &amp;bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcher Posten/Artikel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen Posten/Artikel wollen Sie bearbeiten?

Bitte markieren Sie den Eintrag, den Sie bearbeiten wollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen Posten/Artikel-Eintrag wollen Sie löschen?

Bitte markieren Sie den Eintrag, den Sie entfernen wollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posten löschen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie beabsichtigen einen Artikel/Posten zu löschen!

Beachten Sie bitte, daß dadurch auch alle Buchungen, also Einkauf/Verkauf,
und die Bestandsführung gelöscht wird.
Alle Daten sind unwiederbringlich verloren!!!

Posten/Artikel wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen Posten/Artikel soll angezeigt werden?

Bitte markieren Sie den Eintrag, den Sie betrachten wollen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreBaumWidget</name>
    <message>
        <source>Druckvorschau Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stallkarten drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stallkarten im PDF-Format ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Äste einfärben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datumsergänzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format des Datums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Unbekannt&quot; ein-/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Züchterdaten&quot; ein-/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titelzeile bearbeiten bzw. ein-/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahnenfelder-Design bearbeiten/anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe der Ahnenfelder anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterschrift ein-/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchterdaten-Design bearbeiten/anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite-Farbgestaltung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreDateDlg</name>
    <message>
        <source>Datumsergänzungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Legen Sie hier fest, welcher ergänzende Text als Erklärung vor das entsprechende Datum gestellt werden soll. Ein leeres Eingabefeld führt dazu, daß auch im Stammbaum keine Erklärung erscheint.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präfix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 01.02.2001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 19.11.2003</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 12.05.2001</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PredictionTree</name>
    <message>
        <source>Prozent(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erbformeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>undefinierte Farbe(n)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefinierte Rasse(n)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannte Farbe(n)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz-Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brindle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mohair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpaka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peruaner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PredictorInputFile</name>
    <message>
        <source>&lt;e1&gt;
&lt;farbe1&gt;%1
&lt;ff1&gt;%2
&lt;gf1&gt;%3
&lt;rasse&gt;%4
&lt;farbe&gt;%5
&lt;zeich&gt;%6
&lt;nf1&gt;%7
&lt;/e1&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;e2&gt;
&lt;farbe2&gt;%1
&lt;ff2&gt;%2
&lt;gf2&gt;%3
&lt;rasse&gt;%4
&lt;farbe&gt;%5
&lt;zeich&gt;%6
&lt;nf2&gt;%7
&lt;/e2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreisImportWidget</name>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prädikat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veranstaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veranstalter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Seiten-Einstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Datei erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumnet als PDF-Datei abspeichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewLabel</name>
    <message>
        <source>Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Großvater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UrgroßVater</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintedReport</name>
    <message>
        <source>Druckvorschau...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbePairWidget</name>
    <message>
        <source>Squeakbook II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testverpaarungen zwischen: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller aktuellen Stammtiere (&lt;b&gt;S&lt;/b&gt;) bzw. bekannter Tiere aus Fremdzucht (&lt;b&gt;F&lt;/b&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Wurftheorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Inzuchtkoeffizient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ahnenverlust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Blutanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Stammbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;blockquote&gt;&lt;h2&gt; Testverpaarungen...&lt;/h2&gt;&lt;br&gt;&lt;p&gt;&lt;hr&gt;&lt;ul&gt;&lt;li&gt;die Ergebnisse lassen sich erst aufrufen wenn zwei Tiere ausgewählt wurden&lt;/li&gt;&lt;/ul&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;table cellspacing=4 width=100% bgcolor=#FFE8DD&gt;&lt;tr&gt;&lt;td colspan=2 align=&quot;center&quot; bgcolor=#FFC1A4&gt;&lt;h3&gt;&lt;a href=&quot;A:%1&quot;&gt;%2&lt;/a&gt;&lt;/h3&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=30%&gt;Zuchtname:&lt;/td&gt;&lt;td width=70%&gt;&lt;nobr&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;Geschlecht:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%10&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;Alter:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%4, &lt;b&gt;geb.&lt;/b&gt; %5&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Rasse/Farbe:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%6&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Gencode:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%7&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Züchter:&lt;/td&gt;&lt;td width=20%&gt;&lt;nobr&gt;&lt;b&gt;&lt;a href=&quot;HKM:%8&quot;&gt;%9&lt;/a&gt;&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;table cellspacing=4 width=100% bgcolor=#E6F7FF&gt;&lt;tr&gt;&lt;td colspan=2 align=&quot;center&quot; bgcolor=#B7DBFF&gt;&lt;h3&gt;&lt;a href=&quot;A:%1&quot;&gt;%2&lt;/a&gt;&lt;/h3&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=30%&gt;Zuchtname:&lt;/td&gt;&lt;td width=70%&gt;&lt;nobr&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;Geschlecht:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%10&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;Alter:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%4, &lt;b&gt;geb.&lt;/b&gt; %5&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Rasse/Farbe:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%6&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Gencode:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%7&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Züchter:&lt;/td&gt;&lt;td width=20%&gt;&lt;nobr&gt;&lt;b&gt;&lt;a href=&quot;HKP:%8&quot;&gt;%9&lt;/a&gt;&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohhh...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Die Zuchtpaardaten konnten nicht wiedergegeben werden.&lt;p&gt;Ist &lt;b&gt;%1&lt;/b&gt; gelöscht worden?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;table cellspacing=4 width=100% bgcolor=#FFFFDF&gt;&lt;tr&gt;&lt;td colspan=2 align=&quot;center&quot; bgcolor=#FBFB00&gt;&lt;h3&gt;&lt;a href=&quot;A:%1&quot;&gt;%2&lt;/a&gt;&lt;/h3&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=30%&gt;Zuchtname:&lt;/td&gt;&lt;td width=70%&gt;&lt;nobr&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;Geschlecht:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%10&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;tr&gt;&lt;td&gt;Alter:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%4, &lt;b&gt;geb.&lt;/b&gt; %5&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Rasse/Farbe:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%6&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Gencode:&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;b&gt;%7&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Züchter:&lt;/td&gt;&lt;td width=20%&gt;&lt;nobr&gt;&lt;b&gt;&lt;a href=&quot;HKP:%8&quot;&gt;%9&lt;/a&gt;&lt;/b&gt;&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbenannt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>geb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verst.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Löschen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten werden gelöscht...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PureInzCalc</name>
    <message>
        <source>man spricht von &lt;b&gt;Inzest-Zucht&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>man spricht von &lt;b&gt;Inzucht&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>man spricht von &lt;b&gt;Verwandtenzucht&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>man spricht von &lt;b&gt;Linienzucht&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es liegt &lt;b&gt;keinerlei&lt;/b&gt; Inzucht vor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Unbenannt&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;table border=0 cellpadding=6&gt;&lt;tr&gt;&lt;td colspan=4&gt;&lt;table width=100% border=0 bgcolor=#FFFFFF cellpadding=4 cellspacing=1&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Gemeinsamer Vorfahre&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Vaterlinie&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Mutterlinie&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Koeffizient&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;table border=0 cellpadding=6&gt;&lt;tr&gt;&lt;td colspan=4&gt;&lt;h2&gt;&lt;center&gt;Inzuchtkoeffizient&lt;/center&gt;&lt;/h2&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=4&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=4&gt;&lt;table width=100% border=1 bgcolor=#FFE6D9 cellpadding=4 cellspacing=1&gt;&lt;tr&gt;&lt;th&gt;&lt;b&gt;Gemeinsamer Vorfahre&lt;/b&gt;&lt;/th&gt;&lt;th&gt;&lt;b&gt;Mutterlinie&lt;/b&gt;&lt;/th&gt;&lt;th&gt;&lt;b&gt;Vaterlinie&lt;/b&gt;&lt;/th&gt;&lt;th&gt;&lt;b&gt;Koeffizient&lt;/b&gt;&lt;/th&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;a href=&quot;AB:%0&quot;&gt;%1&lt;/a&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%3&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FDFFEC colspan=4&gt;Der Inzuchtkoeffizient für die Nachkommen von &lt;b&gt;%1&lt;/b&gt; und &lt;b&gt;%2&lt;/b&gt; beträgt &lt;b&gt;%3&lt;/b&gt; %4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=4&gt;Das bedeutet %5 % der Gene sind wahrscheinlich gleich bzw. homozygot.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#f9ffbe colspan=4&gt;Der Inzuchtkoeffizient für die Nachkommen von&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td bgcolor=#f9ffbe colspan=4&gt;&lt;b&gt;%1&lt;/b&gt; und &lt;b&gt;%2&lt;/b&gt; beträgt &lt;b&gt;%3&lt;/b&gt; %4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=4&gt;Das bedeutet %5 % der Gene sind wahrscheinlich gleich bzw. homozygot.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Pfadpaare sind nicht einzeln aufgeführt; sie ergeben zusammen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert ist natürlich nur so gut wie die Stammbaumtiefe! Sind keine oder nur wenige Vorfahren bekannt,&lt;br&gt;ist der Inzuchtkoeffizient nicht aussagekräftig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table width=100% border=0 cellpadding=6&gt;&lt;tr&gt;&lt;td colspan=4 bgcolor=#FDFFEC&gt;Der Inzuchtkoeffizient für die Nachkommen von &lt;b&gt;%1&lt;/b&gt; und &lt;b&gt;%2&lt;/b&gt; liegt bei &lt;b&gt;0.00&lt;/b&gt;.&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=4&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table width=100% border=0 cellpadding=6&gt;&lt;tr&gt;&lt;td colspan=4&gt;&lt;h2&gt;&lt;center&gt;Inzuchtkoeffizient&lt;/center&gt;&lt;/h2&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=4&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=4 bgcolor=#f9ffbe&gt;Der Inzuchtkoeffizient für die Nachkommen von &lt;b&gt;%1&lt;/b&gt; und &lt;b&gt;%2&lt;/b&gt; liegt bei &lt;b&gt;0.00&lt;/b&gt;.&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=4&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFrame</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Breed/Color:</source>
        <translation>Rasse/Farbe:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w/m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtgruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiekbaum konnte nicht gestartet werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiekbuch II läuft bereits auf Ihrem Rechner!
Um Probleme beim Zugriff auf die Datenbank zu vermeiden, sollte immer nur eine Instanz
des Programms laufen.

Diese Instanz des Programms wird geschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank überprüft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Datenbank wurde überprüft und reindiziert.

Bitte starten Sie Quiekbuch neu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Die Datenbank wurde durch die letzte als lauffähig bekannte Version ersetzt!&lt;br&gt;&lt;br&gt;&lt;b&gt;Bitte starten Sie Quiekbuch II neu!&lt;/b&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll Ihre Datenbankstruktur optimiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfolgreich...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Datenbankstruktur wurde optimiert.

Bitte starten Sie Quiekbuch II neu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die automatische Sicherung ist fehlgeschlagen!
Wollen Sie den Programmstart fortsetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1,%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datenordner
%1
wird bereits von Quiekbuch II verwendet (%2).
Um Probleme beim Zugriff auf die Datenbank zu vermeiden, darf immer nur ein Programm
mit diesem Datenordner arbeiten.

Diese Instanz des Programms wird geschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datenordner
%1
kann nicht beschrieben werden (%2).
Bitte überprüfen Sie den Pfad und die Zugriffsrechte.

Diese Instanz des Programms wird geschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datenordner
%1
kann nicht für dieses Programm gesperrt werden (%2).
Ohne Sperre könnten zwei Programme zugleich in die Datenbank schreiben.

Diese Instanz des Programms wird geschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungsdatei
%1
kann nicht gelesen werden (%2).
Ohne sie ist nicht bekannt, mit welchem Datenordner Quiekbuch II arbeitet.

Bitte überprüfen Sie die Datei und ihre Zugriffsrechte.

Diese Instanz des Programms wird geschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungsdatei
%1
enthält keine Einstellungen mehr. Darum ist nicht bekannt, mit welchem Datenordner Quiekbuch II zuletzt gearbeitet hat.

Mit dem Standard-Datenordner
%2
sehen Sie Ihre Daten nur, wenn sie dort liegen. Sonst beenden Sie das Programm und stellen die Einstellungsdatei aus einer Sicherung wieder her.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit dem &amp;Standard-Datenordner weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm &amp;beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungsdatei
%1
ist beschädigt oder keine Einstellungsdatei (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie nennt keinen lesbaren Datenordner. Mit &quot;Datei beiseitelegen und weiter&quot; wird sie unverändert als
%1
aufbewahrt, und Quiekbuch II beginnt mit neuen Einstellungen und dem Standard-Datenordner
%2
Dort sehen Sie Ihre Daten nur, wenn sie dort liegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie nennt als Datenordner
%1
Mit &quot;Datei beiseitelegen und weiter&quot; wird sie unverändert als
%2
aufbewahrt, und Quiekbuch II beginnt mit neuen Einstellungen und diesem Datenordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre übrigen Einstellungen, auch Ihre persönlichen Daten, haben dann wieder ihre Standardwerte; in der aufbewahrten Datei können Sie sie nachlesen. Wenn Sie das Programm beenden, bleibt die Datei, wie sie ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei beiseite&amp;legen und weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungsdatei
%1
kann nicht beiseitegelegt werden (%2) und bleibt, wie sie ist.

Diese Instanz des Programms wird geschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestWidget</name>
    <message>
        <source>Hilfe und Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Die Hauptfenster:&lt;/h3&gt;&lt;table bgcolor=#efefef width=100% cellpadding=4&gt;&lt;tr&gt;&lt;th&gt;Grafik&lt;/th&gt;&lt;th&gt;Beschreibung&lt;/th&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;h3&gt;Die Listensymbole:&lt;/h3&gt;&lt;table width=100% cellpadding=4&gt;&lt;tr&gt;&lt;th&gt;Symbol&lt;/th&gt;&lt;th&gt;Beschreibung&lt;/th&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RWizard</name>
    <message>
        <source>Quiekbuch II Eingabe-Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abschließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouupss...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Ihre Eingabe ist unvollständig!&lt;/nobr&gt;&lt;br&gt;Es wird ein Name erwartet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist nicht möglich zwei Tiere mit gleichem Namen&lt;br&gt;anzulegen!? Versuchen Sie es doch mit einem Zahlenanhang&lt;p&gt;z.B. &quot;Mara2&quot;.&lt;br&gt;Ändern Sie bitte den Namen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RasseGenCheck</name>
    <message>
        <source>Die Zahl der für die Rasse verantwortlichen Loci liegt bei %1 statt bei %2!

Überprüfen Sie bitte, ob alle Loci angegeben und 
korrekt durch ein Leerzeichen getrennt vorliegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ch-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Fz-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der L-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Lu-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Modifikator-M: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Rh-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Rx-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Sn-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der St-Locus: &quot;%1&quot; ist inkorrekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RedirectGeneticCheck</name>
    <message>
        <source>Gencodekonflikt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elterntiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Konflikt(e)  -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zur Problemlösung klicken Sie bitte auf die Konfliktknöpfe!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Setzt alle Loci auf die Ausgangswerte zurück!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konflikt auf dem Locus: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Zur Lösung des Konflikts anklicken!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalmatiner/Schimmel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schimmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schimmel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalmatiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalmatiner </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbgene...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rassegene...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben die Rasse/Farbdaten eines oder beider Elterntiere verändert.
Wollen Sie die Änderungen übernehmen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist kein eigenes Tier: seine Rasse/Farbdaten werden hier nicht geändert.
Bitte ändern Sie sie bei den Fremdtieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben die Rasse/Farbdaten des Jungtiers verändert.
Wollen Sie die Änderungen übernehmen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelativesQuery</name>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Remarks</name>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenderArea</name>
    <message>
        <source>01. Januar 2008</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texel, Schwarz-Rot-Weiß</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportSheet</name>
    <message>
        <source>Einen Augenblick...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenblatt wird erstellt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;font color=red&gt;&lt;b&gt;Die Erstellung wurde abgebrochen: das Datenblatt ist unvollständig!&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResWidget</name>
    <message>
        <source>, heute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, morgen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, gestern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, in %1 Tagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, vor %1 Tagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noch einen Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noch %1 Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ab.fähig seit einem Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ab.fähig seit %1 Tagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überfällig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu Jung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierte Tiere - Übersicht im zeitlichen Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termin [Tage]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ab.fähig [Tage]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierung bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierung entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zur Anfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Reservierung wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Tier wurde auf eine Anfrage hin reserviert.&lt;br&gt;Soll die dazugehörige Anfrage gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abfg. [Tage]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservierte Tiere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreCommands</name>
    <message>
        <source>Wiederherstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entpacken...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild %1 wird nicht über eine Verknüpfung geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner zum Entpacken konnte nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gewählte Sicherungskopie wurde erfolgreich wiederhergestellt!

Quiekbuch II wird geschlossen. Bitte starten Sie das Programm neu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Sicherungskopie soll entpackt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie entpacken eine Sicherungskopie Ihrer Bilder, also aller JPEG/BMP-Dateien aus Ihrem &quot;./pix&quot;-Ordner,
jedoch nicht die zugehörige Sicherungskopie!

Wollen Sie fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherungskopie?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll von der aktuellen Datenbank zuvor eine Sicherungskopie angelegt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiekbuch II hat eine Sicherungskopie mit Bildern gefunden, sollen die Bilder ebenfalls wiederhergestellt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erklärung zu den Sicherungskopieverzeichnissen:
z.B. 01Apr2002_2106 = 1.April 2002, 21:06 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Sie können nicht das Quiekbuch II-Heimatverzeichnis als Wiederherstellungspunkt angeben!&lt;br&gt;&lt;p&gt;&lt;br&gt;&lt;b&gt;&lt;center&gt;Abbruch!&lt;/center&gt;&lt;/b&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherungskopie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor der Wiederherstellung der Sicherungskopie wurde versucht
eine Sicherung der aktuellen Datenbank zu erstellen.
Dieser Vorgang ist fehlgeschlagen.

Der Vorgang wird abgebrochen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gewählte Sicherungskopie wurde erfolgreich wiederhergestellt!

%1

Quiekbuch II wird geschlossen. Bitte starten Sie das Programm neu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Sicherungskopie fehlen diese Tabellen der Datenbank:
%1

Nach der Wiederherstellung sind sie leer. Soll die Sicherungskopie trotzdem wiederhergestellt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trotzdem wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SMessageBox</name>
    <message>
        <source>Programm...Probleme?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;font color=red&gt;&lt;h2&gt;PROBLEM/KONFLIKT&lt;/h2&gt;&lt;/font&gt;&lt;p&gt;&lt;b&gt;Hat sich Quiekbuch II bei Ihrer letzten Session unerwartet geschlossen?&lt;/b&gt;&lt;br&gt;Sofern das Programm nicht mehr startet, bieten sich hier zwei Vorgehensweisen an:&lt;hr&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Erscheint dieses Fenster zu Unrecht, klicken Sie bitte auf &quot;Einfach weiter&quot;!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;ol&gt;&lt;li&gt;Lassen Sie eine Prüfung der Datenbank vornehmen, um kleinere Indizierungs- und Speicherfehler zu beseitigen&lt;/li&gt;&lt;li&gt;falls 1. zu keinem Erfolg führt, haben Sie die Möglichkeit eine Sicherungskopie der Datenbank zu erstellen, die Sie zur erweiterten Diagnose an folgende E-Mail-Adresse schicken können: &lt;i&gt;%1&lt;/i&gt;&lt;br&gt;Bitte beschreiben Sie, falls möglich, Ihre letzten Schritte vor dem unerwarteten Programmende&lt;/li&gt;&lt;li&gt;Alternativ können Sie auch die letzte als lauffähig bekannte Version der Datenbank wiederherstellen lassen&lt;/li&gt;&lt;/ol&gt;&lt;br&gt;&lt;hr&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. &amp;DB überprüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. &amp;Sicherungskopie erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. &amp;DB ersetzen durch Vorversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfach weiter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafetyCopy</name>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte lauffähige Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt keine Sicherheitskopie der Datenbank.
Es wurde nichts verändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.
Es wurde nichts verändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte lauffähige Version einspielen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine unterbrochene Änderung der Tabellen konnte nicht abgeschlossen werden.
Es wurde nichts verändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Einspielen wurde abgebrochen.
Es wurde nichts verändert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SalesListRows</name>
    <message>
        <source>&lt;tr&gt;%1&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=#DEFEE3 align=&quot;right&quot; style=&quot;white-space:nowrap&quot;&gt;Summe (%2):&lt;/td&gt;&lt;td bgcolor=#DEFEE3 align=&quot;right&quot; style=&quot;white-space:nowrap&quot;&gt;%3&lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;/tr&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;%1&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=#DEFEE3 align=&quot;right&quot; style=&quot;white-space:nowrap&quot;&gt;Summe (%2):&lt;/td&gt;&lt;td bgcolor=#DEFEE3 align=&quot;right&quot; style=&quot;white-space:nowrap&quot;&gt;%3&lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;/tr&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;%1&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=#D8F8AD align=&quot;right&quot; style=&quot;white-space:nowrap&quot;&gt;&lt;b&gt;Gesamt:&lt;/b&gt;&lt;/td&gt;&lt;td bgcolor=#D8F8AD align=&quot;right&quot; style=&quot;white-space:nowrap&quot;&gt;&lt;b&gt;%2&lt;/b&gt;&lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;td bgcolor=white&gt; &lt;/td&gt;&lt;/tr&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschlag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SalesPictures</name>
    <message>
        <source>Tier abgabefähig und verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier abgabefähig, wurde zurückgenommen/-gekauft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserviertes Tier, der Abnehmer kann, muß aber nicht angegeben sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserviertes Tier aufgrund einer Anfrage. Der Abnehmer ist natürlich identisch mit dem Anfragenden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserviertes und voll bezahltes Tier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserviertes und angezahltes Tier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgegebenes Tier.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Suchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;b&gt;Suchen....&lt;/b&gt;&lt;br&gt;Suchkriterium auswählen, z.B. Name des Tiers:&lt;br&gt;&lt;p&gt;Namen des Tiers eingeben oder Teil des Namens eingeben, Ergebnis:&lt;br&gt;&lt;ul&gt;&lt;li&gt;&quot;L*&quot; listet alle Tiere mit &quot;L&quot; beginnend&lt;/li&gt;&lt;li&gt;&quot;*ele*&quot; listet alle Tiere die &quot;ele&quot; enthalten&lt;/li&gt;&lt;li&gt;&quot;*aria&quot; listet alle Tiere auf &quot;aria&quot; endend&lt;/li&gt;&lt;/ul&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Erweiterte Suchfunktionen schließen...zurück zum Tierverzeichnis&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchbegriff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtbuchnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fremdzuchttieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur Böcke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur Sauen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchkriterium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen nach:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einschränkung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treffer einschränken:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trefferliste:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variabel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Öffnet ein eigenes ausführliche Suchfenster, mit Detailangaben zu den ausgewählten Tieren:&lt;ul&gt;&lt;li&gt;Ahnen&lt;/li&gt;&lt;li&gt;Geschwister&lt;/li&gt;&lt;li&gt;Nachkommen/Jungtiere&lt;/li&gt;&lt;/ul&gt;&lt;html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;table width=100%&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Treffer&lt;/b&gt;:&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w/m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschwister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne Tier in Hauptansicht (nur Stamm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Wurf in Wurfansicht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Die Einstellungen konnten nicht in die Datei
%1
geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1 enthält Steuerzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1 ist kein UTF-8-Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1 ist weder Abschnitt, Kommentar noch Einstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei enthält keine lesbaren Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist lesbar und bleibt, wo sie ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungsdatei
%1
ist beschädigt oder keine Einstellungsdatei (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungsdatei
%1
kann nicht gelesen werden (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Einstellungen wurden nicht gelesen; Quiekbuch II verwendet die Standardwerte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist unverändert aufbewahrt als
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie kann nicht beiseitegelegt werden (%1) und bleibt, wie sie ist: Geänderte Einstellungen werden nicht in sie geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SexAbsDialog</name>
    <message>
        <source>Zusatzanzeige: Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige: 0/1 vs. 1/0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige: weiblich vs. männlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige: Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positionierung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hinter NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hinter GEBURTSDATUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position: rechts oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position: links oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linienstärke:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SizePage</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Fehlende Detail-Daten: Fehler im Fell/Körperbau? Größe etc....&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus Wurf der Stärke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z.B. 5(3,1,1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler (Körperbau/Fell):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StaKaWidget</name>
    <message>
        <source>Stallkarten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neun Stallkarten ohne Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sechs Stallkarten mit Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neun Stallkarten in der Größe 6x7cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sechs Stallkarten in der Größe 6x11cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dynamisch Standard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fixe Formate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stallkarten drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stallkarten im PDF-Format ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blanko-Kartenblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Kartenblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blanko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StableCard</name>
    <message>
        <source>Züchter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtgruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StableCardMenu</name>
    <message>
        <source>Angezeigte Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift Männchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift Weibchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beide gleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuviele Daten...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StableCardSheet</name>
    <message>
        <source>Die Stallkarten konnten nicht ausgegeben werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StallKartenWidget</name>
    <message>
        <source>Es können maximal sechs Datenzeilen angezeigt werden!
Bitte entfernen Sie eine Datenart, bevor Sie eine neue auswählen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StammSectionParser</name>
    <message>
        <source>nach %1 Zeilen wurde der Rest übergangen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein lesbares Datum und wird leer gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StammSexListParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Übersicht - Stammtiere&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Übersicht - %2 Stammtiere&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibliche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männliche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZB-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StammSexStatusListParser</name>
    <message>
        <source>Verstorben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Bestand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibliche </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männliche </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Übersicht - Stammtiere&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Übersicht - %2Stammtiere mit Status: %3&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Angabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todesdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ursache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZB-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatSelectDialog</name>
    <message>
        <source>Statistik für...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...Einnahme/Ausgabe nach Kategorien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...Einnahme/Ausgabe in Monaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...Einnahme/Ausgabe Tierankauf/-verkauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitraum: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letztes Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kompletter Erfassungszeitraum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsCommands</name>
    <message>
        <source>Ohhh...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Stammdaten vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Jungtierdaten vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das erstellen der Grafikdatei war nicht möglich!&lt;br&gt;Fehlen die Zugriffsrechte auf den ausgewählten Ordner?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Geburtsgewichtsdaten verfügbar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>des Bestands der Art </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aller erfassten Stammtiere der Art </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>für alle erfassten Jungtiere der Art: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aller erfassten Würfe der Art: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusPage</name>
    <message>
        <source>Status/Käfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Legen Sie &lt;b&gt;Käfig&lt;/b&gt; und &lt;b&gt;Status&lt;/b&gt; des neuen Tiers fest?&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Der &lt;b&gt;Status&lt;/b&gt; des Tiers ist wichtig für einige weiterführende Funktionalitäten des Programms. &lt;p&gt;Wird das Tier zur &lt;b&gt;Zucht&lt;/b&gt; eingesetzt und wird es unter Umständen einer bestimmten &lt;b&gt;Zuchtgruppe&lt;/b&gt; zugeordnet oder soll es einfach nur unter &lt;b&gt;Standard&lt;/b&gt; laufen und damit als reines Liebhabertier, Rentner etc.?&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachwuchs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rentner/in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungeeignet zur Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleichgeschlechtliche Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kastrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemischte Haltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notfalltier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gast-/Urlaubstier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausstellungstier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...Zuchtgruppe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...im Detail als:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käfig/Stall:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepByStepImportDlg</name>
    <message>
        <source>STAMMDATEN importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAMMBAUM importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WÜRFE importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KRANKENBLATT importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GEWICHT importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUSZEICHNUNG importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr %1&gt;&lt;td %2&gt;%3&lt;/td&gt;&lt;td&gt;%4Stammbaum%5 ...alle Vorfahren inkl. deren Züchter&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr %1&gt;&lt;td %2&gt;%3&lt;/td&gt;&lt;td&gt;%4Würfe%5 ...Zuchtpartner inkl. deren Züchter&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr %1&gt;&lt;td %2&gt;%3&lt;/td&gt;&lt;td&gt;%4Krankenblatt%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr %1&gt;&lt;td %2&gt;%3&lt;/td&gt;&lt;td&gt;%4Gewichtsmessungen%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr %1&gt;&lt;td %2&gt;%3&lt;/td&gt;&lt;td&gt;%4Auszeichnungen%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT...Step by Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importvorgang wird fortgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Überspringen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diesen Teil des Imports überspringen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgang abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr %1&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;&lt;nobr&gt;&lt;font size=+2&gt;&lt;b&gt;Stammdaten&lt;/b&gt;&lt;/font&gt; ...inkl. Erfassung des Züchters&lt;/nobr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StockDialogRows</name>
    <message>
        <source>Posten/Artikel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge/Wert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kommentar:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StockListCells</name>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorableText</name>
    <message>
        <source>Nicht speicherbare Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGBuchParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Tagebuch&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Tagebuch für %2&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGFrame</name>
    <message>
        <source>Tagebuch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt eine Liste aller Termine/Daten für das aktuell geöffnete Stammtier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>PDF-Datei erstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument konnte nicht gedruckt werden auf:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Datei erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die PDF-Datei konnte nicht geschrieben werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleBackConfDialog</name>
    <message>
        <source>Titel-Design...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleBaumDlg</name>
    <message>
        <source>Titelleiste f. Abstammungsnachweis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Titelzeile anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmen/Titel einblenden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel-Design...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild in Titelzeile einblenden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodJungParser</name>
    <message>
        <source>&lt;br&gt;- eine Übersicht -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Verstorbene Jungtiere - eine Übersicht&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table width=100% bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Verstorbene Jungtiere&lt;/font&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Alter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Angabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todesdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todesursache</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TraegerDlg</name>
    <message>
        <source>Trägereigenschaften...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trägereigenschaften:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;US-Teddy&quot;-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;CH-Teddy&quot;-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rex-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glatthaar-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texel-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merino-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpaka-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skinny-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baldwin-Träger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin-Träger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransDlg</name>
    <message>
        <source>&lt;qt&gt;Select your preferred Translation for all &lt;b&gt;certificates&lt;/b&gt; and &lt;b&gt;pedigrees&lt;/b&gt;. There are examples in English, German and Norwegian.&lt;ol&gt;&lt;li&gt;Click on an item&lt;/li&gt;&lt;li&gt;Per default the English translation is shown as original&lt;/li&gt;&lt;li&gt;Enter your translation in the textline and press the SAVE-Button to accept your input&lt;/li&gt;&lt;/ol&gt;&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;Wählen Sie Ihre bevorzugte Übersetzung für alle &lt;b&gt;Abstammungsnachweise&lt;/b&gt; und &lt;b&gt;Stammbäume&lt;/b&gt;. Es gibt Beispiele auf Englisch, Deutsch und Norwegisch.&lt;ol&gt;&lt;li&gt;Klicken Sie auf einen Eintrag&lt;/li&gt;&lt;li&gt;Als Original wird die englische Übersetzung gezeigt&lt;/li&gt;&lt;li&gt;Geben Sie Ihre Übersetzung in die Textzeile ein und drücken Sie die SPEICHERN-Schaltfläche, um sie zu übernehmen&lt;/li&gt;&lt;/ol&gt;&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Your Translation</source>
        <translation>Ihre Übersetzung</translation>
    </message>
    <message>
        <source>Original:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Translation:</source>
        <translation>Ihre Übersetzung:</translation>
    </message>
    <message>
        <source>Übernimmt die Übersetzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Übersetzung konnte keinem Eintrag zugeordnet werden!
KEINE SICHERUNG MÖGLICH...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Übersetzung?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihr Eingabefeld ist leer!
Bitte geben Sie einen gültigen Text ein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeOptDlg</name>
    <message>
        <source>Darstellungs-Einstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leere Platzhalter ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahl der angezeigten Generationen in der Übersicht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Tooltips (Datenfenster) für die Ahnen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrophyDlg</name>
    <message>
        <source>Neue Auszeichnung/Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auszeichnung/Bewertung bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prädikat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veranstaltung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veranstalter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Auszeichnung/Bewertung anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgang abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrophyParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Prädikate&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Tiere mit Platzierung/Preis&lt;/font&gt;&lt;br&gt;auf Ausstellungen&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;am&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Tier&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Platz/Preis&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;Prädikat&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Ausstellung&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#E3F8FD&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=white&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrophyWidget</name>
    <message>
        <source>Auszeichnungen/Bewertungen/Preise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platz/Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veranstaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veranstalter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legen Sie den Text fest, der unter dem Punkt &quot;Auszeichnungen&quot;
im Abstammungsnachweis für dieses Tier eingetragen wird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Auszeichnung/Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten des markierten Eintrags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen des markierten Eintrags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmerkungen zu Körperbau, Körpermerkmale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Änderungen der Anmerkungen zu Körperbau/Körpermerkmale gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Auszeichnung/Bewertung?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert!
Bitte markieren Sie mit der Maus zuerst den Eintrag,
der bearbeitet werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert!
Bitte markieren Sie mit der Maus zuerst den Eintrag,
der gelöscht werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie beabsichtigen den Eintrag zu löschen!
Diese Daten sind unwiderruflich verloren!
Trotzdem löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auszeichnungstext...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Bitte geben Sie den Auszeichnungstext für dieses Tier ein, der im Abstammungsnachweis erscheinen soll:&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Eintrag anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text für Abstammungsnachweis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TryWidget</name>
    <message>
        <source>Quiekbuch II-Farborakel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alles Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnet die Farb- und Fellvarietäten möglicher Nachkommen
aus der Verpaarung zweier Elterntiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Über...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elterntier 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elterntier 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farb-/Fellvarietät für Elterntier 1 einfügen bzw. ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farb-/Fellvarietät für Elterntier 2 einfügen bzw. ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammtier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erbformel...f. Rasse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erbformel...f. Farbschlag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unvollständig...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Erbformeln für Elterntier 1 sind unvollständig.
Es ist keine Berechnung möglich!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Erbformeln für Elterntier 2 sind unvollständig.
Es ist keine Berechnung möglich!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELTERNTIER 1

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELTERNTIER 2

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Bitte korrigieren Sie jeden fehlerhaften Locus per Hand
oder durch Doppelklicken mit der Maus auf den Locus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbgene...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rassegene...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über Meerschweinchen-Farborakel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Hilfsprogramm zur Berechnung möglicher Farbschläge und Genkombinationen der Jungtiere aus der Kreuzung zweier Rassemeerschweinchen (Cavia aperea f. porcellus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erstellt mit Hilfe von:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Züchterinnen und Züchtern der Farbschlag-Clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Testerinnen und Testern aller beteiligten Zuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Quiekbuch II-Farborakel ist ein Teil von Quiekbuch II.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nichts zum Speichern gefunden?!
Bitte legen Sie zuerst für beide Elternteile einen Farbschlag fest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern Sie Ihre Eingabe unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farborakel-Input (*.fmi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Orakel-Input-Datei konnte nicht geschrieben werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie eine Farborakel-Datei...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Farborakel-Input konnte nicht ausgelesen werden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VAddressDlg</name>
    <message>
        <source>Züchterangaben...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer/Vertragspartnerdaten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor- und Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße und Hausnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ und Wohnort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. (privat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. (dienstl.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VBlockDlg</name>
    <message>
        <source>Hintergrund:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzuzeigende Daten:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VInputWidget</name>
    <message>
        <source>Logo/Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertragsart/Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Züchterdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stamm-/Jungtier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahlungsmodalitäten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freier Textbereich</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLayoutControls</name>
    <message>
        <source>Schriftart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schriftgröße:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VTextDlg</name>
    <message>
        <source>Obere Textzeile f. Vertragserstellung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeiner Vertragstext...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obere Textzeile weglassen     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeinen Vetragstext weglassen     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VTierDlg</name>
    <message>
        <source>Tier-Layout...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabegewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtbuchnummer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VTitleDlg</name>
    <message>
        <source>Titelleiste f. Vertragserstellung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titelleiste weglassen     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddatei auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links anordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts anordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo/Bild einfügen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Bildhöhe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorschau:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schriftart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schriftgröße:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das zu ladende Bild...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildformate (*.jpg;*.bmp;*.png;*.tiff;*.svg;*.gif;*.mng)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das zugehörige Bild konnte nicht geladen werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ausgewählte Bild konnte nicht geladen werden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VVorschauWidget</name>
    <message>
        <source>PDF-Datei erstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Data File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Druckvorschau...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VZahlDlg</name>
    <message>
        <source>Zahlungsmodalitäten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtbetrag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahlung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restzahlumg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabedatum:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VariantPedigreeSave</name>
    <message>
        <source>%1: %2 laut Datei %3, im Bestand %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerkaufsParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Verkäufe&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Verkäufe Jungtiere/Stammtiere&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#F2F2F2&gt;&lt;big&gt;verkaufte Jungtiere:&lt;/big&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Angabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=1&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td  bgcolor=#F2F2F2&gt;&lt;big&gt;verkaufte Stammtiere:&lt;/big&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschlecht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerpaaWurfParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Verpaarungen/Würfe&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#FFFFFF border=0 width=100%&gt;&lt;tr&gt;&lt;td bgcolor=#F1F1F8 align=&quot;center&quot;&gt;&lt;font size=+2&gt;Verpaarungen und Würfe&lt;/font&gt; für %2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gelöscht? ID:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFF0E1&gt;&lt;font size=+1&gt;&lt;b&gt;Verpaarungen&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Partner&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;zusammen&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;gedeckt&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Wurf&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Stärke&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Trennung&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#ffffff&gt;%1&lt;/td&gt;&lt;td bgcolor=#ffffff&gt;%3&lt;/td&gt;&lt;td bgcolor=#ffffff&gt;%4&lt;/td&gt;&lt;td bgcolor=#ffffff&gt;%5&lt;/td&gt;&lt;td bgcolor=#ffffff&gt;%6&lt;/td&gt;&lt;td bgcolor=#ffffff&gt;%7&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#e2eaff&gt;%1&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%3&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%4&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%5&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%6&lt;/td&gt;&lt;td bgcolor=#e2eaff&gt;%7&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFF0E1&gt;&lt;font size=+1&gt;&lt;b&gt;Würfe&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFF0E1&gt;&lt;font size=+1&gt;&lt;b&gt;Vater von&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VertragDlg</name>
    <message>
        <source>Vertragserstellung....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertrag speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertrag drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertrag speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html-Dokument (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überschreiben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Vertrag dieses Namens existiert bereits.&lt;br&gt;Soll dieser überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Speichern des Vertrags war nicht möglich!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VertragHtml</name>
    <message>
        <source>Züchter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tierdaten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahlungsmodalitäten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtpreis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahlung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restzahlung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabedatum:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaageInputDlg</name>
    <message>
        <source>Eintrag bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Wägung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;für &lt;b&gt;%1&lt;b&gt;&lt;/h2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewicht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es fehlt das Datum!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouupss...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum ist inkorrekt?!
Das kann für das Datum selbst oder dessen Format gelten.
Es wird folgendes Format erwartet:

TT.MM.JJJJ

Bitte verbessern Sie Ihre Eingabe!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Wägedatum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaageWidget</name>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewicht[g]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gew.-Grafik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Durchschnitt: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt ein Diagramm aus den Werten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt ein Diagramm mit der Gewichtsdifferenz zwischen 
Folgemessungen. Finden sich hohe negative Werte oder
mehrere negative Werte in Folge, so kann das ein Anzeichen
für eine Krankheit oder mangelndes Wohlbefinden sein!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gibt die Gewichtsdaten für dieses Tier aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph./Num.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geburtsgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absetzgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Durchschnitt: --- g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Durchschnitt: &lt;b&gt;%1&lt;/b&gt; g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hmmm....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Eintrag markiert?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Stammtier ausgewählt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtsangaben, die für das Jungtier vorgenommen wurden, können
ausschließlich in der Jungtiergewichtskontrolle bearbeitet werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtsangaben, die für das Jungtier vorgenommen wurden, können
ausschließlich in der Jungtiergewichtskontrolle gelöscht werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicher löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sind Sie sicher, daß der Eintrag gelöscht werden soll? Die Daten sind unwiederbringlich verloren!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja, löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Datenausgabe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu wenig Daten vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nichts?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Daten vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine oder zu wenig Daten vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Eintrag anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung als Diagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm: Gewichtsdifferenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung: Grafisch/Numerisch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WegWidget</name>
    <message>
        <source>Januar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Februar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>März</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersicht abgegebene Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>für das Jahr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;keine Angabe&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Monat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Alle&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahr/Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geboren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Angabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FFE4CA&gt;&lt;td&gt;&lt;b&gt;%1&lt;b&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;&lt;font&gt;&lt;b&gt;%2&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;td colspan=4&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgegebene Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgegebene Tiere - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeightSheetParser</name>
    <message>
        <source>Geburtsgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absetzgewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Gewichtstabelle&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#FFFFFF border=0 width=100% align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+3&gt;Gewichtstabelle für %2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewicht [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetForPie</name>
    <message>
        <source>Legende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten konnten nicht eingelesen werden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WoherPage</name>
    <message>
        <source>Herkunft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Die Eingabe der Stammdaten Ihres neuen Tiers beginnt mit dessen &lt;b&gt;Herkunft&lt;/b&gt;.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;...damit ist der Züchter, die Zoofachhandlung oder die Freundin gemeint,von welcher das Tier stammt.&lt;p&gt;Wurde dieselbe &lt;b&gt;Herkunft&lt;/b&gt; bereits für ein anderes Tier eingegeben, so finden sie diese in der Rollleiste.&lt;p&gt;Ist die &lt;b&gt;Herkunft&lt;/b&gt; neu, so tragen Sie diese in die entsprechende Zeile der Rolleiste ein.&lt;br&gt;Wählen Sie hierzu eine für Sie eingängliche Kurzbezeichnung!&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es handelt sich um ein Jungtier aus der eigenen Zucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es entstammt folgender Herkunft:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wuerfe</name>
    <message>
        <source>Verlust am (Alter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlust am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/w/tgb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ursache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZB_Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interne Kennung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alter b.W.: %1 Monate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Stammtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Jungtier/Wurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeige alle Jungtiereinträge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließe alle Jungtiereinträge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WurfAuswahlDlg</name>
    <message>
        <source>Theoretisch mögliche Rassen/Farbschläge...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...&amp;Standard-Rasse/Farbauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie eine der mögliche Rassen bzw. Farbschläge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie einen der für Ihre Auswahl möglichen genetischen Codes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten Sie, falls nötig Rasse-/Farbschlagsbezeichnung sowie die Gencodes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzufrieden mit den Vorgaben? Gehen Sie zur...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannte Farbe(n)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz-Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brindle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalmatiner/Schimmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schimmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalmatiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Crested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mohair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpaka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peruaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unvollständig?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Rasse/Farb-Daten sind unvollständig!

Bitte wählen Sie eine Rasse und einen Farbschlag durch Anklicken des Vorschlags in der Auswahlliste.
Im Anschluß markieren Sie bitte den korrekten Gencode.
Spezielle Anpassungen an Bezeichnung und Gencode sind im Wurfeingabefenster möglich.

Wollen Sie erneut auswählen oder das Auswahlfenster schließen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Erneut wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Bitte korrigieren Sie jeden fehlerhaften Locus per Hand
oder durch Doppelklicken mit der Maus auf den Locus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbgene...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rassegene...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WurfDataField</name>
    <message>
        <source>&lt;qt&gt;&lt;h3&gt;&lt;center&gt;Wurf in Fremdzucht&lt;/center&gt;&lt;/h3&gt;&lt;hr&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Wurfdatum:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Wurfstärke:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WurfDaten</name>
    <message>
        <source>&lt;table cellpadding=3 cellspacing=0&gt;&lt;tr bgcolor=#FFF1D5&gt;&lt;td colspan=10 align=&quot;center&quot;&gt;&lt;b&gt;JUNGTIER&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=10&gt;&lt;b&gt;&lt;hr&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=10&gt;&lt;b&gt;keine Daten verfügbar...&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=10&gt;&lt;b&gt;&lt;hr&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FFF1D5&gt;&lt;td colspan=10 align=&quot;center&quot;&gt;&lt;b&gt;%1 von &lt;b&gt;%2&lt;/b&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=10&gt;&lt;b&gt;&lt;hr&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#D5EAEA&gt;&lt;b&gt;Würfe:&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;Ges.&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=10&gt;&lt;b&gt;&lt;hr&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#D5EAEA&gt;&lt;b&gt;Stärke:&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;max.&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;min.&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;p.Wurf&lt;/td&gt;&lt;td&gt;&lt;b&gt;%6&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=10&gt;&lt;b&gt;&lt;hr&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#D5EAEA&gt;&lt;b&gt;Jungtiere:&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;Gesamt&lt;/td&gt;&lt;td&gt;&lt;b&gt;%7&lt;/b&gt;&lt;/td&gt;&lt;td colspan=6&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachkommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=10&gt;&lt;b&gt;&lt;hr&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#D5EAEA&gt;&lt;b&gt;Jungtiersterblichkeit:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=3 align=&quot;right&quot;&gt;&lt;b&gt;%1 %&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#D5EAEA&gt;&lt;b&gt;Abgabealter erreicht:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=3 align=&quot;right&quot;&gt;&lt;b&gt;%2 %&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=10&gt;&lt;b&gt;&lt;hr&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#D5EAEA&gt;&lt;b&gt;Würfe/Partner:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;mit&lt;/td&gt;&lt;td colspan=4 align=&quot;left&quot;&gt;&lt;b&gt;&lt;a href=&quot;AZ:%3&quot;&gt;%2&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=2&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;mit&lt;/td&gt;&lt;td colspan=4 align=&quot;left&quot;&gt;&lt;b&gt;&lt;a href=&quot;AZ:%3&quot;&gt;%2&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WurfImportWidget</name>
    <message>
        <source>Wurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w/m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasse/Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZB-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnehmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgabe am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verstorben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ursache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtpartner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungtier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>den Wurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Würfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurf/Würfe - Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie %1 übernehmen oder ohne Wurfimport fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>für Zuchtpartner: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WurfInFrame</name>
    <message>
        <source>Wurf aus Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACHTUNG: Es können nur Würfe zugeordnet werden, die Sie
zuvor als &quot;Wurf&quot; in der Datenbank erfasst haben!

Wählen Sie einen Wurf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es exisitert kein gültiger Wurf,
der zugeordnet werden könnte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfdaten aus Fremdzucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfdatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfgröße:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohhh...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Wurf markiert?!
Bitte markieren Sie zuerst den Wurf,
der diesem Zuchteintrag zugeordnet werden soll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zumindest ein Wurfdatum ist erforderlich!
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WurfJahrParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Übersicht - Würfe/Jahr&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Übersicht - Würfe im Jahr &lt;b&gt;%2&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Übersicht - Würfe/Jahr&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Übersicht - Würfe/Jahr&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;vom&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Stärke (m/w/tgb)&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Zuchtsau&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Bock&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Bezeichnung&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#E1F5FF&gt;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FFFFFF&gt;%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WurfSheetParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Wurf&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#FFFFFF border=0 width=100%&gt;&lt;tr&gt;&lt;td bgcolor=#F1F1F8 align=&quot;center&quot;&gt;&lt;font size=+2&gt;Wurf-Datenblatt&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td width=150&gt;&lt;font size=+1&gt;&lt;b&gt;Wurftag:&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;td align=&quot;left&quot;&gt;&lt;font size=+1&gt;%1&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=150&gt;&lt;font size=+1&gt;&lt;b&gt;Wurfbezeichnung:&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;td align=&quot;left&quot;&gt;&lt;font size=+1&gt;%2&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;font size=+1&gt;&lt;b&gt;Details:&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;td&gt;&lt;font size=+1&gt;%3&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;hr&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=o cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;font size=+1&gt;&lt;b&gt;Eltern:&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;&lt;b&gt;x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellspacing=0 cellpadding=2&gt;&lt;tr&gt;&lt;td colspan=9&gt;&lt;font size=+1&gt;&lt;b&gt;Jungtiere:&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=9&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;ZB-Nr.&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Name&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Rasse&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;m/w&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Abgabedatum&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Abnehmer&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Anschrift&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Preis [%1]&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FFE8DD&gt;&lt;td&gt;%0&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;td&gt;%9&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%0&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;td&gt;%8&lt;/td&gt;&lt;td&gt;%9&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table border=0 cellpadding=0 cellspacing=0&gt;&lt;tr&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;%2 %3&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WurfTheorie</name>
    <message>
        <source>&lt;h3&gt;... &lt;b&gt;Rassen&lt;/b&gt; möglicher Nachkommen: &lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;... &lt;b&gt;Farbschläge&lt;/b&gt; möglicher Nachkommen: &lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;b&gt;Unkorrekt, aber übersichtlicher&lt;/b&gt;&lt;p&gt;Entfernt die undefinierten Rassen und
setzt die Errechneten in der Summe auf 100%!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;b&gt;Unkorrekt, aber übersichtlicher&lt;/b&gt;&lt;p&gt;Entfernt die undefinierten Farbschläge und
setzt die Errechneten in der Summe auf 100%!&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;ul&gt;&lt;li&gt;Für Erbformeln...Listenpunkte anklicken&lt;/li&gt;&lt;/ul&gt;&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WurfWerte</name>
    <message>
        <source>&lt;tr bgcolor=#FFF1D5&gt;&lt;td colspan=3&gt;&lt;b&gt;Gemeinsame Würfe:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;td colspan=6&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=10&gt;&lt;b&gt;&lt;hr&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#D5EAEA&gt;&lt;b&gt;Stärke:&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;max.&lt;/td&gt;&lt;td&gt;&lt;b&gt;%2&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;min.&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;p.Wurf&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=10&gt;&lt;b&gt;&lt;hr&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#D5EAEA&gt;&lt;b&gt;Jungtiere:&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;Gesamt&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;td colspan=6&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=10&gt;&lt;b&gt;&lt;hr&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#D5EAEA&gt;&lt;b&gt;Jungtiersterblichkeit:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2 align=&quot;right&quot;&gt;&lt;b&gt;%1 %&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#D5EAEA&gt;&lt;b&gt;Abgabealter erreicht:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2 align=&quot;right&quot;&gt;&lt;b&gt;%2 %&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XPieWidget</name>
    <message>
        <source>Legende</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YoungDataPageParser</name>
    <message>
        <source>&lt;img src=&quot;%1&quot; width=%3 height=%2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;img src=&quot;%1&quot; height=%3 width=%2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;img src=&quot;%1&quot;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Jungtier-Datenblatt&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 bgcolor=#FFFFFF border=0&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#F2F2F2 width=100% alignment=&quot;center&quot;&gt;&lt;tr&gt;&lt;th&gt;&lt;font size=+4&gt;Jungtier - Datenblatt&lt;/font&gt;&lt;/th&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#EEEEEE&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Kastration am:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table  width=100% border=0 cellpadding=5 cellspacing=0&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name:&lt;/b&gt;&lt;/td&gt;&lt;td bgcolor=#F9F2F2&gt;&lt;font size=+2&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;td rowspan=7 align=&quot;right&quot;&gt;%0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtbuchnr.:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td width=15%&gt;&lt;b&gt;Art:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuchtname:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geschlecht:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;geboren:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Herkunft:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Farbschlag:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%8&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Gencode:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%9&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fehler:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bemerkungen:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Wurfstärke:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geburtsgewicht:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%2&lt;/td&gt;&lt;/tr&gt;%4%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=3&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Abgabe am:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Abnehmer:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Abgabegewicht:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%3&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;verstorben am:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Todesursache:&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table  width=100% border=0 cellpadding=3 cellspacing=0&gt;&lt;tr&gt;&lt;td colspan=3&gt;&lt;font size=+1&gt;&lt;b&gt;Elterntiere&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=3&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;font&gt;Mutter&lt;/font&gt;&lt;/b&gt;&lt;/td&gt;&lt;td rowspan=6 width=10&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;font&gt;Vater&lt;/font&gt;&lt;/b&gt;&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;%0&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;%6&lt;/td&gt;&lt;td&gt;%7&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Alter b. Wurf: %8 Monate&lt;/td&gt;&lt;td&gt;Alter b. Wurf: %9 Monate&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0  cellpadding=5 cellspacing=0&gt;&lt;tr&gt;&lt;td bgcolor=#FFFFFF&gt;&lt;font size=+1&gt;&lt;b&gt;Inzuchtkoeffizient&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgrund fehlender Ahnendaten kann kein Inzuchtkoeffizient errechnet werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100%&gt;&lt;tr&gt;&lt;td bgcolor=#FFFFFF&gt;&lt;font size=+1&gt;&lt;b&gt;Stammbaum&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;center&gt;&lt;img src=&quot;%2&quot;/&gt;&lt;/center&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YoungStatus</name>
    <message>
        <source>Totgeburt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZBGeneratorDlg</name>
    <message>
        <source>Zuchtbuchnummerngenerator....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Einfügen anklicken:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startwert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erhöhen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei jedem Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei jedem Wurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie funktioniert das?
Knopf drücken:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löscht die aktuelle Syntaxzeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax basteln: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste autom. ZBNr. (Vorschau): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächste autom. ZBNr. (Vorschau): </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZBStarterDlg</name>
    <message>
        <source>Parameter anpassen...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZBWurfJahrParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Übersicht - Jungtiere/Jahr&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Übersicht - Jungtiere im Jahr %2&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Übersicht - Jungtiere/Jahr&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Übersicht - Jungtiere/Jahr&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;keine Daten...&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFFFDD align=&quot;center&quot;&gt;&lt;font size=+2&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td bgcolor=#FFFFFF&gt;&lt;font size=+1&gt;&lt;b&gt;Summe der Daten %1&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#7C7C7C width=100% cellspacing=1 cellpadding=5&gt;&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;Gesamtzahl an Würfen: %1&lt;/td&gt;&lt;td colspan=3&gt;Durchschnittl. Wurfgröße: %3&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;Gesamtzahl an Jungtieren: %2&lt;/td&gt;&lt;td&gt;Männchen: %5%&lt;/td&gt;&lt;td&gt;Weibchen: %6%&lt;/td&gt;&lt;td&gt;Totgeburten: %4%&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;ZBNr.&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Name&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;geboren&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Mutter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Vater&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#EAF9FF&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;td&gt;%6&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZLDialog</name>
    <message>
        <source>Zuchtgruppen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Zuchtgruppe eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtgruppeneigenschaften bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtgruppe löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenblatt der ausgewählten Zuchtgruppe ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenblatt für alle Zuchtgruppen ausgeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtgruppenverwaltung schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haarstruktur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschläge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste zugeordneter Zuchttiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechseln?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die Zuchtgruppen-Verwaltung verlassen und zum ausgewählten Stammtier
in die Hauptansicht wechseln?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Zuchtgruppe markiert?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie wollen einen Zuchtgruppeneintrag löschen?&lt;br&gt;Alle Daten sind unwiederbringlich verloren!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zuchtgruppe konnte in der Datenbank nicht gefunden werden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZLDlg</name>
    <message>
        <source>Neue Zuchtgruppe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenschaften bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugeordnete Farbschläge bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haarstruktur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zugeordnete
Farbschläge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll der markierte Farbschlag aus der Liste entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Zuchtlinienbezeichnung?&lt;br&gt;Bitte geben Sie dieser Zuchtlinie eine charakteristische Bezeichnung!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dublette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Zuchtgruppenbezeichnung ist bereits vergeben!&lt;br&gt;Versuchen Sie bitte eine Alternativbezeichnung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Zuchtgruppenbezeichnung ist bereits vergeben!Versuchen Sie bitte eine Alternativbezeichnung.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuDaParser</name>
    <message>
        <source>Zentrale Zuchtdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrale Daten&lt;br&gt;für die Zucht: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Zucht - Daten&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=%1 border=0 bgcolor=#FFFFFF&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 width=100% border=0 align=&quot;center&quot;&gt;&lt;tr&gt;&lt;th&gt;&lt;font size=+2&gt;%2&lt;/font&gt;&lt;/th&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Weibchen:&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%3&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#e2eaff&gt;&lt;td&gt;unbekannt:&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%3&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#cfcfcf&gt;&lt;td&gt;&lt;i&gt;Gesamt:&lt;/i&gt;&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%3&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totgeburt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table cellpadding=2 cellspacing=1&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#FFFFFF&gt;&lt;font size=+2&gt;&lt;b&gt;Allgemeine Daten&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#e2eaff&gt;&lt;td&gt;Gesamtzahl an Würfen:&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Gesamtzahl an Jungtieren:&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#e2eaff&gt;&lt;td&gt;Jungensterblichkeit (%)&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Totgeburten (%)&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#e2eaff&gt;&lt;td&gt;Durchschnittl. Wurfgröße:&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%5&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Durchschnittl. Wurfgröße (Abgabealter erreicht):&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% cellpadding=2 cellspacing=1&gt;&lt;tr&gt;&lt;td colspan=7 bgcolor=#FFFFFF&gt;&lt;font size=+2&gt;&lt;b&gt;Jungtierdaten&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td colspan=2 align=&quot;center&quot;&gt;&lt;b&gt;Gesamt&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2 align=&quot;center&quot;&gt;&lt;b&gt;Abgabealter erreicht&lt;/b&gt;&lt;/td&gt;&lt;td colspan=2 align=&quot;center&quot;&gt;&lt;b&gt;verstorben&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;Zahl&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;Prozent&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;Zahl&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;Prozent&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;Zahl&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;Prozent&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#e2eaff&gt;&lt;td&gt;Männchen:&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2 %&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%3&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%4 %&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%5&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%6 %&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Weibchen:&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2 %&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%3&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%4 %&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%5&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%6 %&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#e2eaff&gt;&lt;td&gt;unbekannt:&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2 %&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%3&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%4 %&lt;/td&gt;&lt;td  align=&quot;center&quot;&gt;%5&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%6 %&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#cfcfcf&gt;&lt;td&gt;&lt;i&gt;Gesamt:&lt;/i&gt;&lt;/td&gt;&lt;td  align=&quot;center&quot; colspan=2&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot; colspan=2&gt;%2&lt;/td&gt;&lt;td  align=&quot;center&quot; colspan=2&gt;%3&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=80% cellpadding=2 cellspacing=1&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;Übernommen&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;Abgegeben&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;Verstorben&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;Offen&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr bgcolor=#e2eaff&gt;&lt;td&gt;Männchen:&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%3&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%4&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=60% cellpadding=2 cellspacing=1&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#FFFFFF&gt;&lt;font size=+2&gt;&lt;b&gt;Wurfstärken&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;Stärke&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;Anzahl&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;Prozent&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#e2eaff&gt;&lt;td align=&quot;center&quot;&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%3&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%3&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#cfcfcf&gt;&lt;td&gt;&lt;i&gt;Gesamt:&lt;/i&gt;&lt;/td&gt;&lt;td colspan=2 align=&quot;center&quot;&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table border=0 cellpadding=2 cellspacing=1&gt;&lt;tr&gt;&lt;td colspan=2 bgcolor=#FFFFFF&gt;&lt;font size=+2&gt;&lt;b&gt;Gefallene Farbschläge&lt;/b&gt;&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Farb-/Fellvarietät&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;b&gt;Anzahl&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#e2eaff&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuGruParser</name>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Übersicht - Zuchtgruppen&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Übersicht - Zuchtgruppen&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!doctype html public &quot;-//w3c//dtd html 4.0//de&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;title&gt;Zuchtgruppe&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;table bgcolor=#FFFFFF width=%1&gt;&lt;tr&gt;&lt;td&gt;&lt;table bgcolor=#E2E2E2 border=0 width=100%&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;font size=+2&gt;Zuchtgruppe&lt;/font&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;hr&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td colspan=4 align=&quot;center&quot; bgcolor=#FFF1EA&gt;&lt;font size=+1&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/font&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Haarstruktur:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Farbschläge:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt; &lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bemerkungen:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;table width=100% border=0 cellpadding=2 cellspacing=2&gt;&lt;tr&gt;&lt;td colspan=5&gt;&lt;b&gt;zugeordnete Zuchttiere&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Name&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Geschlecht&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Farbschlag&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;geboren&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#E1F5FF&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=#FFFFFF&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;%5&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuchtInDlg</name>
    <message>
        <source>männlicher Zuchtpartner...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiblicher Zuchtpartner...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuchtbock:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partnerin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller aktuellen Stammtiere (&lt;b&gt;S&lt;/b&gt;) bzw. bekannter Tiere aus Fremdzucht (&lt;b&gt;F&lt;/b&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gedrückt: Liste aller Stammtiere (&lt;b&gt;S&lt;/b&gt;), die bereits abgegeben oder verstorben sind.&lt;br&gt;Nicht gedrückt: Liste aller Stammtiere (&lt;b&gt;S&lt;/b&gt;) mit Status: Standard/Zucht!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zusammengesetzt am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von Bock gedeckt am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partnerin gedeckt am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trennung des Paars:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Wurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lokaler Wurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurf in Fremdzucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Name des Zuchtpartners ist von Interesse!
Bitte geben Sie einen Namen ein oder wählen Sie einen Partner aus der Listenvorgabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Zuchtpartner...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Angaben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keine Angaben zum Wurf gemacht.
Die Wurfzuordnung wird zurückgesetzt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Der Termin des Zusammensetzens liegt vor dem Geburtsdatum des %1. Wollen Sie den Eintrag ändern?&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weibchens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Männchens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decktermin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum der Paarung (Decktermin) liegt vor dem Zeitpunkt des Zusammensetzens.
Bitte korigieren Sie die Daten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurfdatum?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Wurfdatum liegt vor dem Zeitpunkt des Zusammensetzens.
Bitte korigieren Sie die Daten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trennung des Paares?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum für die Trennung des Paars liegt vor dem Zeitpunkt des Zusammensetzens.
Bitte korigieren Sie die Daten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Wurfdatum liegt um mehr als 7 Tage hinter dem berechneten Termin.
Ist das korrekt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Wurfdatum liegt um mehr als 5 Tage vor dem berechneten Termin.
Ist das korrekt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja, korrekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein, abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Name des Zuchtpartners weist auf keines der Stammtiere hin.
Wollen Sie Daten eines Tieres aus Fremdzucht eintragen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein, abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Datum für die Trennung des Paars liegt vor dem Decktermin.
Bitte korigieren Sie die Daten!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuchtWidget</name>
    <message>
        <source>gelöscht? ID:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zusammen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gedeckt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurf ab(theo.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tragzeit[d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trennung(m/w)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Zuchteintrag anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag bearbeiten...Details anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminberechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurf anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehe zum Zuchtparter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne Zuchtpartner inkl. Wurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verpaarungseinträge: Neu, bearbeiten, löschen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie müssen den Zuchtpaareintrag, dessen Daten bearbeitet werden sollen, zuerst markieren!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie müssen den Zuchtpaareintrag, der gelöscht werden soll, zuerst markieren!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie beabsichtigen den markierten Zuchtpaareintrag zu löschen!
Beachten Sie bitte, daß Deckungstermin und Bemerkungen
unwiderruflich verloren gehen.
Sofern es sich um einen lokalen Wurf handelt, so bleiben
diese Wurfdaten unangetastet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu welchem Wurf?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert, der mit einem Wurf verknüpft ist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu welchem Zuchtpartner?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert, der mit einem Zuchtpartner verknüpft ist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termine?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Eintrag markiert, für den Termine berechnet werden könnten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für diesen Eintrag sind weder für das Zusammensetzen noch für das Decken Daten festegelegt!

Es wird die unabhängige Terminberechnung mit dem aktuellen Datum geöffnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1	%2	%3	%4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: Übersicht Tragzeit (Theorie/Praxis) - Wurfstärke
SubTitle: von %1
Footer: Datum: %2.%3.%4
Alter in Monaten/Einheit	Berechnete Tragzeit	Tragzeit	Wurfstärke
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohhh...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nichts zum Ausgeben!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu wenig Daten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für die Ausgabe von &quot;Übersicht Tragzeit-Wurfstärke&quot; liegen
keine geeigneten oder zu wenig Daten vor!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuchtWurfSelectDlg</name>
    <message>
        <source>Zuchteinträge...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;qt&gt;Hier finden Sie eine Liste von Zuchteinträgen, die mit dem neuen Wurf in Verbindung stehen können. Bitte wählen Sie einen der Einträge aus, indem Sie ihn per Mausclick markieren. Sofern keiner der automatisch gefundenen Einträge korrekt ist, wählen Sie bitte &quot;Automatisch neu anlegen&quot;.&lt;/qt&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zusammen seit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gedeckt am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatisch neu anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcher Eintrag?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte markieren Sie den Eintrag, der verknüpft werden soll!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuchterConfDialog</name>
    <message>
        <source>Züchterdaten-Feld...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
