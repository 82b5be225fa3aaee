/*
 * Gives the tests three JSON action assets as compile-time string views under one namespace. Two
 * of them are views of constants defined in the included game headers, so an edit to those headers
 * reaches the tests with no change here. The third is written out in full below as a raw string
 * literal. A view holds just a pointer and a length, and these point at storage that lasts for the
 * whole program, so a test may keep one or slice it without copying. Being inline constexpr, the
 * constants can be included from several test sources without clashing at link time.
 */
#pragma once
// The game's three action assets as the game carries them, for the parser and action tests.
#include "car/DrivingActionsAsset.h"
#include "menu/MenuActionsAsset.h"
#include <string_view>

namespace sample_assets {

// The game ships this one as a constant of its own; the tests read the very same text.
inline constexpr std::string_view kDriving = kDrivingActionsAsset;

// A view of the menu header's constant, not a second copy of the text. Because this is constexpr,
// the source has to stay a compile-time constant: turning it into a string loaded or built at run
// time would stop this header from compiling. A test that expects particular actions or bindings
// from the menu asset depends on that header's content, so look there first when such an
// expectation stops matching.
inline constexpr std::string_view kMenu = kMenuActionsAsset;

// One map with twelve actions and twelve bindings, one binding per action. A binding refers to its
// action by name, not by id, so renaming "Shoot" in one list means renaming it in the other too.
// The ten Button actions are bound with the "Press" interaction; the two PassThrough ones expect
// an "Axis", read leftStick/x and leftStick/y, and have no interaction. The groups value of each
// binding matches the bindingGroup of the single control scheme. There are no composites here. The
// raw literal starts and ends with a newline, so a parser must accept whitespace around the outer
// object.
inline constexpr std::string_view kPhotoMode = R"json(
{
    "name": "PMInputActions",
    "maps": [
        {
            "name": "PhotoMode",
            "id": "3d4882a5-ce5b-4a92-b1f5-1707da45e18a",
            "actions": [
                {
                    "name": "Shoot",
                    "type": "Button",
                    "id": "fc132d0d-113d-417d-b0cb-c97d0fef7928",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RotateHorizontal",
                    "type": "PassThrough",
                    "id": "1a358ca0-0d75-485d-99c9-4309570dc195",
                    "expectedControlType": "Axis",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RotateVertical",
                    "type": "PassThrough",
                    "id": "9d1de2a0-5d15-4a2f-b2ee-4e4519f9919c",
                    "expectedControlType": "Axis",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "NextMode",
                    "type": "Button",
                    "id": "a268aa87-2607-479d-a050-914a9d33a01c",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "PrevMode",
                    "type": "Button",
                    "id": "1d87cec3-1f72-46ab-b961-fd925d39d0a8",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Back",
                    "type": "Button",
                    "id": "4fd58dbe-7bdc-468b-bafb-2c68774b15d7",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Effects",
                    "type": "Button",
                    "id": "7a86f7a2-43c7-4b9a-bd87-a86557b6fb7e",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "View",
                    "type": "Button",
                    "id": "f3b7a50d-f373-4a53-b488-f87605e999f3",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "ColorGrading",
                    "type": "Button",
                    "id": "c215a82a-06ec-41ad-aa05-75438b0d590b",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Blur",
                    "type": "Button",
                    "id": "d86f40f6-b239-43c7-974c-77a2dd02de92",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Vignette",
                    "type": "Button",
                    "id": "3908f227-c59d-4916-9b0e-e76f2ac34446",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Grain",
                    "type": "Button",
                    "id": "9cfc8652-3919-4242-a2ed-dbbd5464ecc2",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "1c2442f9-298c-43a5-b0cc-ec313571810a",
                    "path": "<Gamepad>/buttonSouth",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Shoot",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "895fd7b3-26b9-4c7f-9118-bb16000f49c8",
                    "path": "<Gamepad>/leftStick/x",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RotateHorizontal",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "353c631c-dfd4-4f37-9200-339d068739fa",
                    "path": "<Gamepad>/leftStick/y",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RotateVertical",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "9a2ef80f-58ee-4571-b499-8d7c4093f6de",
                    "path": "<Gamepad>/rightShoulder",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "NextMode",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "fa529ba3-fe3b-4ada-bcf2-0724d953ee26",
                    "path": "<Gamepad>/leftShoulder",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "PrevMode",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "bfeaa155-1a28-47b3-a4e4-e25a15fc899e",
                    "path": "<Gamepad>/buttonEast",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Back",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "842e7fc2-2954-4a6e-b12a-a1f6d42fddbb",
                    "path": "<Gamepad>/buttonWest",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Effects",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "b0a844e5-2587-4e6b-9c9b-cf35873be078",
                    "path": "<Gamepad>/buttonNorth",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "View",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "a49636a2-fa7f-4eab-8c4f-9b0687322e25",
                    "path": "<Gamepad>/dpad/left",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "ColorGrading",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "e883a1d4-5de0-4997-84b5-a81842d87208",
                    "path": "<Gamepad>/dpad/up",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Blur",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "80b0c08b-c770-4420-8aa4-248c8857f9a4",
                    "path": "<Gamepad>/dpad/right",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Vignette",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "c2216b02-fc24-4d0b-89d4-88b1cfbf3360",
                    "path": "<Gamepad>/dpad/down",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Grain",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": [
        {
            "name": "Gamepad",
            "bindingGroup": "Gamepad",
            "devices": [
                {
                    "devicePath": "<Gamepad>",
                    "isOptional": false,
                    "isOR": false
                }
            ]
        }
    ]
}
)json";

}  // namespace sample_assets
