// The properties of a shape. Lengths are in EMU and angles in degrees; "fixed" is 16.16 fixed point.
#pragma once

#include "model/property_bag.h"
#include "model/shape_geometry.h"
#include "model/shape_types.h"
#include "runtime/wstr.h"

namespace wordml {

class IRPictureObject;

using ShapeColorProp = PlainProp<ShapeColor>;
using ShapePictureProp = ObjectProp<IRPictureObject>;

struct GradientStop {
    uint32_t color = 0;    // BBGGRR
    int32_t position = 0;  // fixed

    bool operator==(const GradientStop&) const = default;
};

inline constexpr size_t kShapeAdjustCount = 10;
inline constexpr int32_t kShadowPerspectiveWeight = 256;

inline constexpr IntProp ShapeProp_ZIndex{
    0xE0000001};  // has the index of PropSubBag, which PropBagMergeInto leaves out
inline constexpr BoolProp ShapeProp_Hidden{0xE0000003};
inline constexpr PlainProp<ConnectorType> ShapeProp_ConnectorType{0xE0000004};
inline constexpr BoolProp ShapeProp_PreferRelative{0xE0000007};
inline constexpr PlainProp<BlackWhiteMode> ShapeProp_BlackWhiteMode{0xE0000008};
inline constexpr BlockProp<WStr> ShapeProp_AltText{0xF0000009};
inline constexpr IntProp ShapeProp_Rotation{0xE000000A};           // fixed
inline constexpr BlockProp<Rect> ShapeProp_ChildRect{0x0000000B};  // in the coordinate space of the shape's group
inline constexpr BoolProp ShapeProp_LockAspectRatio{0xE000000D};
inline constexpr BoolProp ShapeProp_LockVertices{0xE0000011};
inline constexpr BoolProp ShapeProp_LockText{0xE0000012};
inline constexpr BoolProp ShapeProp_Button{0xE0000107};
inline constexpr BlockProp<WStr> ShapeProp_HyperlinkAddress{0xF0000135};
inline constexpr BlockProp<WStr> ShapeProp_HyperlinkBookmark{0xF0000136};
inline constexpr BlockProp<WStr> ShapeProp_Title{0xF0000137};

// ---- Text box

inline constexpr IntProp TextboxProp_InsetLeft{0xE0000015};
inline constexpr IntProp TextboxProp_InsetTop{0xE0000016};
inline constexpr IntProp TextboxProp_InsetRight{0xE0000017};
inline constexpr IntProp TextboxProp_InsetBottom{0xE0000018};
inline constexpr PlainProp<TextboxWrap> ShapeProp_TextWrap{0xE0000019};
inline constexpr PlainProp<TextboxAnchor> TextboxProp_TextAnchor{0xE000001B};
inline constexpr PlainProp<TextboxFlow> TextboxProp_LayoutFlow{0xE000001C};
inline constexpr IntProp TextboxProp_Rotate{0xE000001D};  // in quarter turns
inline constexpr BoolProp TextboxProp_FitTextToShape{0xE0000022};
inline constexpr BoolProp TextboxProp_FitShapeToText{0xE0000023};
inline constexpr IntProp ShapeProp_TextLink{0xE0000024};

// ---- Geometry

inline constexpr IntProp ShapeProp_CoordSizeX{0xE0000027};
inline constexpr IntProp ShapeProp_CoordSizeY{0xE0000028};
inline constexpr BlockProp<std::vector<Point>> ShapeProp_Vertices{0x00000029};
inline constexpr BlockProp<std::vector<PathSegment>> ShapeProp_SegmentInfo{0x0000002A};
inline constexpr BlockProp<std::vector<ShapeHandle>> ShapeProp_Handles{0x0000002D};
inline constexpr BlockProp<std::vector<ShapeFormula>> ShapeProp_Formulas{0x0000002E};
inline constexpr BlockProp<ShapeTextRect> ShapeProp_TextRect{0x0000002F};
// What a custom path allows: arrowheads at its ends, a fill, a line and a shadow.
inline constexpr BoolProp ShapeProp_PathArrowsAllowed{0xE0000138};
inline constexpr BoolProp ShapeProp_PathFillAllowed{0xE0000139};
inline constexpr BoolProp ShapeProp_PathStrokeAllowed{0xE000013A};
inline constexpr BoolProp ShapeProp_PathShadowAllowed{0xE000013B};
inline constexpr BoolProp ShapeProp_LineKindFlag{0xE0000035};
inline constexpr BoolProp ShapeProp_PathKindFlag{0xE0000036};
inline constexpr IntProp ShapeProp_Adjust1{0xE0000038};  // the first of kShapeAdjustCount

// ---- Fill

inline constexpr BoolProp ShapeProp_Filled{0xE0000042};
inline constexpr PlainProp<ShapeFillType> ShapeProp_FillType{0xE0000043};
inline constexpr ShapeColorProp ShapeProp_FillColor{0xE0000044};
inline constexpr IntProp ShapeProp_FillOpacity{0xE0000045};  // fixed
inline constexpr ShapeColorProp ShapeProp_FillColor2{0xE0000046};
inline constexpr IntProp ShapeProp_FillOpacity2{0xE0000047};  // fixed
inline constexpr IntProp ShapeProp_FillAngle{0xE0000048};     // fixed
inline constexpr IntProp ShapeProp_FillFocus{0xE0000049};     // in percent
inline constexpr BoolProp ShapeProp_FillAlignShape{0xE000004B};
inline constexpr BlockProp<std::vector<GradientStop>> ShapeProp_FillGradientStops{0x0000004C};
inline constexpr IntProp ShapeProp_FillFocusSizeX{0xE000004D};  // fixed, as are the next three
inline constexpr IntProp ShapeProp_FillFocusSizeY{0xE000004E};
inline constexpr IntProp ShapeProp_FillFocusPositionX{0xE000004F};
inline constexpr IntProp ShapeProp_FillFocusPositionY{0xE0000050};
inline constexpr IntProp ShapeProp_FillPattern{0xE0000051};
inline constexpr PlainProp<ShapeFillMethod> ShapeProp_FillMethod{0xE0000052};
inline constexpr ShapePictureProp ShapeProp_FillPicture{0xB0000053};
inline constexpr BlockProp<WStr> ShapeProp_FillTitle{0xF0000054};
inline constexpr BoolProp ShapeProp_FillRotate{0xE0000056};
inline constexpr PlainProp<ShapeFillAspect> ShapeProp_FillAspect{0xE0000057};
inline constexpr BoolProp ShapeProp_FillDetectMouseClick{0xE0000059};
inline constexpr PlainProp<ShapeGradientMode> ShapeProp_FillGradientMode{0xE000005C};

// ---- Outline

inline constexpr BoolProp ShapeProp_Stroked{0xE0000066};
inline constexpr ShapeColorProp ShapeProp_LineColor{0xE0000067};
inline constexpr IntProp ShapeProp_LineOpacity{0xE0000068};  // fixed
inline constexpr ShapeColorProp ShapeProp_LineColor2{0xE0000069};
inline constexpr PlainProp<ShapeFillType> ShapeProp_LineFillType{0xE000006A};
inline constexpr IntProp ShapeProp_LineWeight{0xE000006B};
inline constexpr IntProp ShapeProp_LineMiterLimit{0xE000006C};  // fixed
inline constexpr PlainProp<ShapeLineStyle> ShapeProp_LineStyle{0xE000006D};
inline constexpr PlainProp<ShapeDashStyle> ShapeProp_LineDashStyle{0xE000006E};
inline constexpr PlainProp<ArrowType> ShapeProp_LineStartArrow{0xE000006F};
inline constexpr PlainProp<ArrowWidth> ShapeProp_LineStartArrowWidth{0xE0000070};
inline constexpr PlainProp<ArrowLength> ShapeProp_LineStartArrowLength{0xE0000071};
inline constexpr PlainProp<ArrowType> ShapeProp_LineEndArrow{0xE0000072};
inline constexpr PlainProp<ArrowWidth> ShapeProp_LineEndArrowWidth{0xE0000073};
inline constexpr PlainProp<ArrowLength> ShapeProp_LineEndArrowLength{0xE0000074};
inline constexpr PlainProp<ShapeJoinStyle> ShapeProp_LineJoinStyle{0xE0000075};
inline constexpr PlainProp<ShapeEndCap> ShapeProp_LineEndCap{0xE0000076};
inline constexpr IntProp ShapeProp_LinePattern{0xE0000077};
inline constexpr ShapePictureProp ShapeProp_LinePicture{0xB0000078};
inline constexpr BoolProp ShapeProp_LineOn{0xE0000079};  // takes the outline away only where it is set to false
inline constexpr BoolProp ShapeProp_LineRotate{0xE000007D};

// ---- Shadow

inline constexpr BoolProp ShapeProp_ShadowOn{0xE0000089};
inline constexpr PlainProp<ShapeShadowType> ShapeProp_ShadowType{0xE000008A};
inline constexpr ShapeColorProp ShapeProp_ShadowColor{0xE000008B};
inline constexpr ShapeColorProp ShapeProp_ShadowColor2{0xE000008C};
inline constexpr IntProp ShapeProp_ShadowOpacity{0xE000008D};  // fixed
inline constexpr IntProp ShapeProp_ShadowOffsetX{0xE000008E};
inline constexpr IntProp ShapeProp_ShadowOffsetY{0xE000008F};
inline constexpr IntProp ShapeProp_ShadowOffset2X{0xE0000090};
inline constexpr IntProp ShapeProp_ShadowOffset2Y{0xE0000091};
inline constexpr IntProp ShapeProp_ShadowOriginX{0xE0000092};  // fixed, as are the next five
inline constexpr IntProp ShapeProp_ShadowOriginY{0xE0000093};
inline constexpr IntProp ShapeProp_ShadowMatrixXX{0xE0000094};
inline constexpr IntProp ShapeProp_ShadowMatrixXY{0xE0000095};
inline constexpr IntProp ShapeProp_ShadowMatrixYX{0xE0000096};
inline constexpr IntProp ShapeProp_ShadowMatrixYY{0xE0000097};
inline constexpr IntProp ShapeProp_ShadowPerspectiveX{0xE0000098};  // fixed, times kShadowPerspectiveWeight
inline constexpr IntProp ShapeProp_ShadowPerspectiveY{0xE0000099};

// ---- Extrusion

inline constexpr IntProp ShapeProp_ExtrusionSpecularity{0xE00000A8};
inline constexpr IntProp ShapeProp_ExtrusionDiffusity{0xE00000A9};
inline constexpr IntProp ShapeProp_ExtrusionShininess{0xE00000AA};
inline constexpr IntProp ShapeProp_ExtrusionEdge{0xE00000AB};
inline constexpr IntProp ShapeProp_ExtrusionForeDepth{0xE00000AC};
inline constexpr IntProp ShapeProp_ExtrusionBackDepth{0xE00000AD};
inline constexpr PlainProp<ExtrusionPlane> ShapeProp_ExtrusionPlane{0xE00000AE};
inline constexpr ShapeColorProp ShapeProp_ExtrusionColor{0xE00000AF};
inline constexpr BoolProp ShapeProp_ExtrusionOn{0xE00000B0};
inline constexpr BoolProp ShapeProp_ExtrusionMetal{0xE00000B1};
inline constexpr BoolProp ShapeProp_ExtrusionColorSet{0xE00000B2};
inline constexpr BoolProp ShapeProp_ExtrusionLightFace{0xE00000B3};
inline constexpr IntProp ShapeProp_ExtrusionRotationAngle2{0xE00000B4};  // fixed
inline constexpr IntProp ShapeProp_ExtrusionRotationAngle1{0xE00000B5};  // fixed
inline constexpr IntProp ShapeProp_ExtrusionOrientationX{0xE00000B6};
inline constexpr IntProp ShapeProp_ExtrusionOrientationY{0xE00000B7};
inline constexpr IntProp ShapeProp_ExtrusionOrientationZ{0xE00000B8};
inline constexpr IntProp ShapeProp_ExtrusionOrientationAngle{0xE00000B9};  // fixed
inline constexpr IntProp ShapeProp_ExtrusionRotationCenterX{0xE00000BA};
inline constexpr IntProp ShapeProp_ExtrusionRotationCenterY{0xE00000BB};
inline constexpr IntProp ShapeProp_ExtrusionRotationCenterZ{0xE00000BC};
inline constexpr PlainProp<ExtrusionRender> ShapeProp_ExtrusionRender{0xE00000BD};
inline constexpr IntProp ShapeProp_ExtrusionViewpointX{0xE00000BF};
inline constexpr IntProp ShapeProp_ExtrusionViewpointY{0xE00000C0};
inline constexpr IntProp ShapeProp_ExtrusionViewpointZ{0xE00000C1};
inline constexpr IntProp ShapeProp_ExtrusionViewpointOriginX{0xE00000C2};  // fixed, as are the next two
inline constexpr IntProp ShapeProp_ExtrusionViewpointOriginY{0xE00000C3};
inline constexpr IntProp ShapeProp_ExtrusionSkewAngle{0xE00000C4};
inline constexpr IntProp ShapeProp_ExtrusionSkewAmount{0xE00000C5};
inline constexpr IntProp ShapeProp_ExtrusionBrightness{0xE00000C6};
inline constexpr IntProp ShapeProp_ExtrusionLightPositionX{0xE00000C7};
inline constexpr IntProp ShapeProp_ExtrusionLightPositionY{0xE00000C8};
inline constexpr IntProp ShapeProp_ExtrusionLightPositionZ{0xE00000C9};
inline constexpr IntProp ShapeProp_ExtrusionLightLevel{0xE00000CA};
inline constexpr IntProp ShapeProp_ExtrusionLightPosition2X{0xE00000CB};
inline constexpr IntProp ShapeProp_ExtrusionLightPosition2Y{0xE00000CC};
inline constexpr IntProp ShapeProp_ExtrusionLightPosition2Z{0xE00000CD};
inline constexpr IntProp ShapeProp_ExtrusionLightLevel2{0xE00000CE};
inline constexpr BoolProp ShapeProp_ExtrusionLockRotationCenter{0xE00000CF};
inline constexpr BoolProp ShapeProp_ExtrusionAutoRotationCenter{0xE00000D0};
inline constexpr BoolProp ShapeProp_ExtrusionParallel{0xE00000D1};
inline constexpr BoolProp ShapeProp_ExtrusionLightHarsh{0xE00000D2};
inline constexpr BoolProp ShapeProp_ExtrusionLightHarsh2{0xE00000D3};

// ---- Text along the shape's path

inline constexpr BoolProp ShapeProp_TextPathOn{0xE00000D4};
inline constexpr BlockProp<WStr> ShapeProp_TextPathText{0xF00000D5};
inline constexpr PlainProp<TextPathAlign> ShapeProp_TextPathAlign{0xE00000D6};
inline constexpr IntProp ShapeProp_TextPathSize{0xE00000D7};     // fixed, in points
inline constexpr IntProp ShapeProp_TextPathSpacing{0xE00000D8};  // fixed
inline constexpr BlockProp<WStr> ShapeProp_TextPathFont{0xF00000D9};
inline constexpr BoolProp ShapeProp_TextPathReverse{0xE00000DA};
inline constexpr BoolProp ShapeProp_TextPathRotateLetters{0xE00000DB};
inline constexpr PlainProp<TextPathSpacingMode> ShapeProp_TextPathSpacingMode{0xE00000DC};
inline constexpr BoolProp ShapeProp_TextPathFitShape{0xE00000DD};
inline constexpr BoolProp ShapeProp_TextPathKern{0xE00000DE};
inline constexpr BoolProp ShapeProp_TextPathFitPath{0xE00000DF};
inline constexpr BoolProp ShapeProp_TextPathSameLetterHeights{0xE00000E0};
inline constexpr BoolProp ShapeProp_TextPathBold{0xE00000E2};
inline constexpr BoolProp ShapeProp_TextPathItalic{0xE00000E3};
inline constexpr BoolProp ShapeProp_TextPathUnderline{0xE00000E4};
inline constexpr BoolProp ShapeProp_TextPathShadow{0xE00000E5};
inline constexpr BoolProp ShapeProp_TextPathSmallCaps{0xE00000E6};

// ---- Picture

inline constexpr ShapePictureProp ShapeProp_Picture{0xB00000E8};
inline constexpr BlockProp<WStr> ShapeProp_PictureLinkPath{0xF00000E9};
inline constexpr PlainProp<PictureLinkKind> ShapeProp_PictureLinkKind{0xE00000EA};
inline constexpr ShapeColorProp ShapeProp_PictureChromaKey{0xE00000EC};  // BBGGRR, or kNoShapeColor
inline constexpr IntProp ShapeProp_PictureGain{0xE00000ED};              // fixed, as are the next six
inline constexpr IntProp ShapeProp_PictureBlackLevel{0xE00000EE};
inline constexpr IntProp ShapeProp_PictureGamma{0xE00000EF};
inline constexpr IntProp ShapeProp_PictureCropTop{0xE00000F0};
inline constexpr IntProp ShapeProp_PictureCropBottom{0xE00000F1};
inline constexpr IntProp ShapeProp_PictureCropLeft{0xE00000F2};
inline constexpr IntProp ShapeProp_PictureCropRight{0xE00000F3};
inline constexpr BoolProp ShapeProp_PictureGrayscale{0xE00000F4};
inline constexpr BoolProp ShapeProp_PictureBilevel{0xE00000F5};

const PropBagSchema& GetShapePropSchema();

}  // namespace wordml
