#pragma once

#include "GroupStackFixture.h"

#include "AngebotRows.h"
#include "AnimalRows.h"
#include "FremdtierRecords.h"
#include "NachfrageRecords.h"
#include "ReservierungRecords.h"
#include "RuecknahmeRecords.h"
#include "StammLists.h"
#include "StoreSales.h"
#include "TierLookup.h"
#include "WurfRecords.h"

// The sales group on the stacked groups, with what its rows on offer read.
class SalesGroupTest : public GroupStackTest
{
protected:
    StammLists m_stockLists{m_core, m_stock, m_colours, m_origins};
    WurfRecords m_litters{m_core, m_stock, m_young};
    AnimalRows m_animalRows{m_core};
    FremdtierRecords m_foreign{m_core, m_animalRows, m_origins, m_extras};
    TierLookup m_lookup{m_core, m_parents, m_stock, m_colours, m_foreign, m_young, m_litters};
    NachfrageRecords m_requestRecords{m_core};
    ReservierungRecords m_reservationRecords{m_core};
    RuecknahmeRecords m_takeBackRecords{m_core};
    AngebotRows m_offer{AngebotRows::Sources{m_core, m_young, m_youngLists, m_stock, m_stockLists, m_colours, m_extras,
                                             m_parents, m_litters, m_lookup, m_buyers, m_reservationRecords,
                                             m_requestRecords, m_takeBackRecords}};
    StoreSales m_sales{m_core,           m_buyers,           m_stock,           m_young, m_youngLists,
                       m_requestRecords, m_reservationRecords, m_takeBackRecords, m_offer};
};
