// Whether the dense matrices of the analysis fit in the memory that the
// program may still take. Where the system grants memory that it does not
// have (Linux overcommits, and a cgroup's limit is enforced only when the
// pages are touched), a model too large is never refused by an allocation:
// the kernel kills the program. So the size is checked before the analysis
// allocates anything.
#ifndef TRELVIK2D_MEMORIA_H
#define TRELVIK2D_MEMORIA_H

#include <string>

// The bytes of the dense matrices that the analysis of a model of n degrees
// of freedom, of which libres are free, and of these combinations holds at
// once: those it leaves in the globals (the structure stiffness, its free
// block, the loads, displacements and reactions per combination) and the
// factorisation of the free block.
double bytesDeMatricesDensas(double gdl, double libres, double combos);

// The memory the program may still take, in bytes: the least that physical
// memory, the limits of its cgroups (Linux) and its address-space limit
// leave beside what it uses already. The matrices of the last analysis do
// not count as used: the next one frees them first.
double memoriaDisponible();

// The least memory limit, in bytes, of the cgroups that the text of
// /proc/self/cgroup (cgroups) names, and of their ancestors, under the
// cgroup file system mounted at raiz: memory.max (cgroup v2) or the memory
// controller's memory.limit_in_bytes (v1). Infinity where none is set.
double limiteDeCgroups(const std::string& cgroups, const std::string& raiz);

// True when the dense matrices of the model read fit in disponible bytes;
// otherwise its line, and the model counts as refused by the analysis.
bool matricesCabenEn(double disponible);

// The line of a model whose matrices do not fit in the memory.
void avisarMemoriaInsuficiente();

#endif
