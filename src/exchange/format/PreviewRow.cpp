/*
 * Compares label, value, bold and the number of children first, then compares each pair of
 * children in order, recursing and stopping at the first difference.
 */
#include "PreviewRow.h"

bool PreviewRow::operator==(const PreviewRow &other) const
{
    if (label != other.label || value != other.value || bold != other.bold || children.size() != other.children.size())
        return false;
    for (qsizetype i = 0; i < children.size(); ++i) {
        if (!(children[i] == other.children[i]))
            return false;
    }
    return true;
}
