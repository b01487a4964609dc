// Bodies and particle physics: the Sun and the planets, the comet's particles and
// their debris, the planet-surface particles.
#pragma once

#include "core/shared_state.h"

void InitSolarSystemBodies();
void CometParticleGravity(float& DvX, float& DvY, float& DvZ);
void JupiterImpactFragments();
void RegatherRingParticles();
void ImpactAtStartCloud();
void SurfaceParticleGravity(float& SurfaceIndex, float& LayerIndex, float& AccelX, float& AccelY);
void StepAndDrawPlanets3D();
void StepPlanetsAroundSun();
void EarthImpactEjecta();
void RandomShapeFactors();
void RandomShapeFactorsSmoothed();
// The scene families of CometParticleGravity after its entry steps: the five
// Jupiter scenes (the orbit preview of "Impact Earth not Jupiter" included) and
// the Swift-Tuttle and "Encke" scenes.
void CometGravityJupiterScenes(float& DvX, float& DvY, float& DvZ);
void CometGravitySolarScenes(float& DvX, float& DvY, float& DvZ);
// The family of the two-dimensional planet scenes (F1 to F5): every other name.
void CometGravityPlanetScenes(float& DvX, float& DvY, float& DvZ);
// Removes the particle in slot (LoopI, LoopJ): its velocity change, velocity and
// state become 0.
void RemoveParticle(float& dvx, float& dvy, float& dvz);
// The orbit preview of "Impact Earth not Jupiter" is drawn from a cache of its
// circles; false recomputes it at every call (tests compare the two).
void SetOrbitPreviewCache(bool on);
// Forgets the cached preview (the switch above stays as it is).
void ForgetOrbitPreview();
