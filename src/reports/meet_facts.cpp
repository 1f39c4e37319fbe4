/*
 * Copies the meet information into the meet facts, dated on the meet's first day.
 */
#include "reports/meet_facts.h"

TStemnefakta stemnefakta(const TMeetInfo &info) {
    return {info.meetName,    info.place,     info.firstDate, info.organiser, info.contactPerson,
            info.declaration, info.telephone, info.email,     info.outdoor};
}
