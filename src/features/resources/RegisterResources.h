/*
 * Declares the one call that hooks the resource centre into the app.
 */
#pragma once

void registerResources();
