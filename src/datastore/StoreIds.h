#pragma once

// The tables of the data store, the groups in which they are opened and the
// info-table counters that hand out keys. StoreSchema describes each of them.

namespace store {

enum class TableId {
    Inforp, Props, Basis, Colbas, Staaddbas, Favbas, Origin, Originanim, Herkaddf, AddressAdd, Addadd, Export,
    Staab, Stato, Stazu, Litter, Littername, Litanim, Litcolbas, Geneal1, Genealani, Oldiedates, Frecolbas,
    Notani, Notdates, Notcolbas, Container, Shf, Fwf, Bem, Bem2, Dtw, Notz, Zgf, Waa, Juwa, Juwati, Artman,
    Bestman, Einbu, Ausbu, Will, Have, Azt, Ill, Idau, Fmpho, Npho, Trans, Diai, Backrev
};
inline constexpr int TableCount = 51;

enum class TableGroup {
    Info, Prop, Stamm, Favorit, Herkunft, ExtraAdresse, Abnehmer, StammStatus, Wurf, Ahnen, Nottier, Becken,
    Trophy, Verpaarung, Bemerkung, Bemerkung2, Termin, Notiz, Zuchtgruppe, Waage, JungWaageDaten, JungWaage,
    Kassen, Nachfrage, Arzt, Krankheit, PhotoSet, Photo, Translation, Diary, Ruecknahme
};
inline constexpr int GroupCount = 31;

// The info-table counters from which new records take their keys.
enum class IdCounter {
    Base, Herkunft, Abnehmer, ExtraAdresse, Arzt, Becken, Wurf, Fremdtier, Nottier, Notiz, Trophy, Waage,
    Zuchtgruppe, Diary, Posten, Einnahme, Ausgabe, Ruecknahme, Termin, Nachfrage, Verpaarung, Zuchtpaar
};
inline constexpr int CounterCount = 22;

// Which parent column names an animal.
enum class ParentRole { Mother, Father };

} // namespace store
