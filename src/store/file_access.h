#pragma once

// Who may read a file that is written. An owner-only file is created readable and
// writable by its owner alone before its first byte is written, and stays so.
enum class FileAccess { Shared, OwnerOnly };
