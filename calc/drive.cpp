#include "calc/drive.h"

#include "calc/ontwerp.h"
#include "console/run/failure.h"

void computeDrive() {
    // A failure here is reported at STAPPENMOTOR, the dialogue this belongs to, also when a test
    // or a benchmark computes the drive alone.
    const Operation here("STAPPENMOTOR");
    Ontwerp& O = ONTWERP;
    O.OMTREK_AANDRIJFARM = (O.SECTOR_AANDRIJFARM * CM_TO_MM) * PI_DRIVE;
    O.AANDRIJFARM_MINUUT = O.OMTREK_AANDRIJFARM / SKY_TURN_MINUTES;
    O.DRAADEIND_MINUUT = O.MOTOR_MINUUT * O.SPOED;
    O.VERTRAGING = O.DRAADEIND_MINUUT / O.AANDRIJFARM_MINUUT;
    O.SEC_AS = O.PRIM_AS * O.VERTRAGING;
}
