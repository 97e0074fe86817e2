#include "common/system_error_text.h"

#include <cerrno>
#include <system_error>

namespace common {

std::string systemErrorText(int error) {
    switch (error) {
    case ENOENT:
        return "Datei oder Ordner nicht gefunden";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case ENOSPC:
    case EDQUOT:
        return "kein Platz mehr auf dem Datenträger";
    case EFBIG:
        return "Datei zu groß";
    case EROFS:
        return "Datenträger ist schreibgeschützt";
    case EISDIR:
        return "ist ein Ordner";
    case ENOTDIR:
        return "ein Teil des Pfades ist kein Ordner";
    case ENAMETOOLONG:
        return "Name zu lang";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EBUSY:
    case ETXTBSY:
        return "Datei wird gerade benutzt";
    case EMFILE:
    case ENFILE:
        return "zu viele offene Dateien";
    default:
        return std::generic_category().message(error);
    }
}

} // namespace common
