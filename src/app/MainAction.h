#pragma once

// Every action of the main window, in the order they are created. Windows of a
// subsystem that is not built yet leave their action disabled.
enum class MainAction {
    NeuesTier, EingabeWizard, DatenExportieren, DatenImportieren, GlobalAdressen, Abnehmer, Herkunft,
    PersoenlicheDaten, Farborakel, Testverpaarungen, Verpaarungsuebersicht, Inzucht, Fremdzuchtiere,
    Notfalltiere, KaefigVerwaltung, Kalender, Diagramm, Auftragsbuch, Quiekkasse, DatenblattManager, Quiekbaum,
    Beenden, Sicherung, Wiederherstellen, SicherungKonfiguration, Suchen, Vorkommen, Tagebuch, AktuellesLoeschen,
    TierLoeschen, StammbaumStandard, StammbaumErstellen, StammbaumDrucken, HtmlStammbaum, Zuchtgruppen,
    Terminberechnung, Aerzte, AndereAdressen, Reinigungsplan, Stallkarten, Notizen, Namensvorschlaege,
    Einstellungen, Inhaltsverzeichnis, Hilfe, Symbole, DatenbankInfo, Module, Hinweise, Danksagung, Ueber,
    DatenbankExport, Abstammungsnachweis, Deckblatt, Vertrag, BlattVerwaltung, AusstehendeWuerfe,
    AnstehendeDecktermine, NichtAbgegebene, VerkaufteTiere, GekaufteTiere, AktuellerBestand, ZentraleDaten,
    JungtiereJahr, WuerfeJahr, StammDatenblatt, StammVerpaarungen, Altersstruktur, Statusverhaeltnis,
    SexStamm, SexJung, Wurfgroessen, AlteKopie, Optimieren, ZuchtsauenJahr, Internationalization,
    GeneticDifferences, BreedsColors,
    Count
};
