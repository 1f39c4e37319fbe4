#pragma once

#include <QString>

// Copies the prepared meet `tests/fixtures/meets/<name>` into
// `<progkat>/2026/<name>` and returns that meet folder.
QString copyFixtureMeet(const QString &progkat, const QString &name);
