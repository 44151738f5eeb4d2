/*
 * Holds the one design record that calculation and dialogue share.
 */
#include "calc/ontwerp.h"

Ontwerp ONTWERP;
