/*
 * Turns an errno value into the German phrase that the program's file messages show. It does this
 * with one switch that has a fixed text for each known number and a numbered fallback for all
 * others.
 */
#include "common/system_error_text.h"

#include <cerrno>

namespace common {

// Builds a new string on each call. Several numbers share one text where the user needs no
// distinction: EACCES and EPERM both read as a missing permission.
std::string systemErrorText(int error) {
    switch (error) {
    case ENOENT:
        return "Datei oder Ordner nicht gefunden";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case ENOSPC:
        return "kein Platz mehr auf dem Datenträger";
    case EDQUOT:
        return "Speicherkontingent des Benutzers erschöpft";
    case EFBIG:
        return "Datei zu groß";
    case EROFS:
        return "Datenträger ist schreibgeschützt";
    case EISDIR:
        return "ist ein Ordner";
    case ENOTDIR:
        return "ein Teil des Pfades ist kein Ordner";
    case ENOTEMPTY:
        return "Ordner ist nicht leer";
    case EEXIST:
        return "Datei oder Ordner ist schon vorhanden";
    case ENAMETOOLONG:
        return "Name zu lang";
    case ELOOP:
        return "zu viele verkettete symbolische Verknüpfungen";
    case EMLINK:
        return "zu viele Verknüpfungen";
    case EXDEV:
        return "Verschieben auf einen anderen Datenträger nicht möglich";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EBUSY:
    // A busy file and a busy executable both read as a file in use.
    case ETXTBSY:
        return "Datei wird gerade benutzt";
    case EMFILE:
    // Hitting either the process limit or the system-wide limit of open files gives the same text.
    case ENFILE:
        return "zu viele offene Dateien";
    case EINVAL:
        return "ungültiger Wert";
    case EBADF:
        return "ungültige Dateinummer";
    case EAGAIN:
        return "vorübergehend nicht verfügbar";
    case EINTR:
        return "Vorgang unterbrochen";
    case ENOMEM:
        return "nicht genug Arbeitsspeicher";
    case ENOLCK:
        return "keine Sperre verfügbar";
    case EDEADLK:
        return "Sperre würde sich verklemmen";
    case EOVERFLOW:
        return "Wert zu groß";
    case ESPIPE:
        return "Positionieren nicht möglich";
    case EPIPE:
        return "Gegenstelle geschlossen";
    case ENXIO:
    case ENODEV:
        return "Gerät nicht vorhanden";
    case ESTALE:
        return "Verbindung zur Netzwerkdatei verloren";
    case EOPNOTSUPP:
    // An unsupported operation and an unimplemented system call give the same text.
    case ENOSYS:
        return "Vorgang wird nicht unterstützt";
    case ETIMEDOUT:
        return "Zeitüberschreitung";
    case ECONNREFUSED:
        return "Verbindung abgelehnt";
    case ECONNRESET:
        return "Verbindung abgebrochen";
    case ENOTCONN:
        return "keine Verbindung";
    case EFAULT:
        return "ungültige Adresse";
    // Any number without a case falls through here, including 0 and negative values: error 0 gives
    // "Systemfehler 0" and error -5 gives "Systemfehler -5".
    default:
        return "Systemfehler " + std::to_string(error);
    }
}

} // namespace common
