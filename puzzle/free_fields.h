// The free-field distribution: a puzzle g made from the main field f.
#pragma once

// Copies f into g and turns n different cells (n from 1 to 79), drawn at
// random, into free fields (spaces); with digits the kept values become the
// characters '1' to '9'. f is only read.
void distribute_free_fields(unsigned n, bool letters);
