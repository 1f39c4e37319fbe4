/*
 * Cleans a typed text into one field of a semicolon-separated line.
 */
#include "admin/file_field.h"

QString fileField(const QString &typed) {
    QString field = typed;
    field.remove(u';').remove(u'"').replace(u'\r', u' ').replace(u'\n', u' ');
    return field.trimmed();
}
