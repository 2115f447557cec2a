/*
 * Builds rings of points as closed splines and picks them into the slots of a fresh terrain
 * parameter block, which lives as long as the scene object.
 */
#include "builder/support/contour_scene.h"

#include <cmath>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "terrain/land_params.h"

ContourScene::ContourScene()
{
    ResetHost();
    block = CreateParameterBlock2(&GetLandParamBlockDesc(), nullptr);
}

ContourScene::~ContourScene()
{
    block->DeleteThis();
    ResetHost();
}

INode* ContourScene::AddRing(int slot, Point2 centre, float radius, float z, int points)
{
    auto* spline = new SplineShape();
    PolyLine& line = spline->shape.NewLine();
    for (int k = 0; k < points; ++k) {
        // The angle stops one step short of a full turn, because Close joins the last point to the
        // first and a repeated point would add an edge of no length.
        const double a = 2.0 * 3.141592653589793 * k / points;
        line.Append(PolyPt(Point3(centre.x + radius * float(std::cos(a)),
                                  centre.y + radius * float(std::sin(a)), z)));
    }
    line.Close();
    INode* node = GetCOREInterface()->CreateObjectNode(spline);
    block->SetValue(land_spline_node, 0, node, slot);
    return node;
}

void ContourScene::AddHill()
{
    int slot = 0;
    for (auto [radius, height] : HillRings()) AddRing(slot++, Point2(0, 0), radius, height, 72);
}

std::vector<std::pair<float, float>> HillRings()
{
    std::vector<std::pair<float, float>> rings;
    // Rings run from radius 25 at height 70 out to radius 200 at height 0.
    for (int k = 1; k <= 8; ++k) rings.emplace_back(25.0f * k, 10.0f * (8 - k));
    return rings;
}
