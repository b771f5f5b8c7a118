#include "ImportPictures.h"

namespace ImportPictures {

// The resource path prefix that the picture file names are joined to.
QString folder() { return QStringLiteral(":/quiek/icons/"); }

} // namespace ImportPictures
