/*
 * Defines the door through which the cash book runs the buyer directory.
 */
#include "KassenWindows.h"

Door<KassenWindows::Answer(QWidget *)> KassenWindows::buyerDirectory("KassenWindows::buyerDirectory");
