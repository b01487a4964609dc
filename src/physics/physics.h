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
