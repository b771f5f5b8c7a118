// Precompiled once and shared by every library: the Core and Gui headers most
// sources include. No Widgets header here: the engine and the data store must
// build without them.
#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
