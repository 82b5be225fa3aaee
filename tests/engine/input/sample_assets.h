#pragma once
// The game's three action assets as the game carries them, for the parser and action tests.
#include "car/DrivingActionsAsset.h"
#include <string_view>

namespace sample_assets {

// The game ships this one as a constant of its own; the tests read the very same text.
inline constexpr std::string_view kDriving = kDrivingActionsAsset;

inline constexpr std::string_view kMenu = R"json(
{
    "name": "MenuInputActions",
    "maps": [
        {
            "name": "MenuActions",
            "id": "66836886-a260-4d0b-bb45-145c1a81682c",
            "actions": [
                {
                    "name": "Confirm",
                    "type": "Button",
                    "id": "ca02135e-92b1-43f2-8ede-0d7ac3baea9e",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Back",
                    "type": "Button",
                    "id": "7f26144b-9828-4fcd-99a5-4a7bb1fee08f",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Reset",
                    "type": "Button",
                    "id": "451abd81-f1d6-4ed6-97f5-e837d70820fe",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "View",
                    "type": "Button",
                    "id": "4f426dcb-b394-4b36-bb2d-420f0f88080b",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RTrigger",
                    "type": "Button",
                    "id": "b774eb52-48db-40af-b215-8370d269a9a5",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "LTrigger",
                    "type": "Button",
                    "id": "5affb229-7631-4992-b0ce-583505c6af07",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RBack",
                    "type": "Button",
                    "id": "49952399-c4aa-4ac1-b7dc-76fb0f17a300",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "LBack",
                    "type": "Button",
                    "id": "7f1b103c-df15-42b0-aab4-77d26415479c",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Options",
                    "type": "Button",
                    "id": "230d977e-e225-4159-8720-771f8ca81811",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "LArrow",
                    "type": "Button",
                    "id": "fc891b4a-6a50-4f4d-b4d6-6a3a47469a4d",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RArrow",
                    "type": "Button",
                    "id": "a8948c89-3b61-4676-a6bb-7dbd2d1c9af0",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "UArrow",
                    "type": "Button",
                    "id": "88daf401-6b40-43ef-a54b-0c4e010c4759",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "DArrow",
                    "type": "Button",
                    "id": "a7abe1c2-9e1a-4ef4-b341-e07a83f73f16",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Scrolling",
                    "type": "PassThrough",
                    "id": "8f2c6ec8-cc41-49a3-ae3a-2b7fdfe01893",
                    "expectedControlType": "Axis",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "57124242-5051-41cc-917f-9acae01f5057",
                    "path": "<Gamepad>/buttonSouth",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Confirm",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "119a72d1-74c9-4f6a-8c01-1cdd9474031b",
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
                    "id": "10a3d6b2-aa05-411a-b271-5945795e8229",
                    "path": "<Gamepad>/buttonWest",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Reset",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "ae658f33-fe3b-490b-93f4-48b3a5aa3c81",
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
                    "id": "58d5563d-ab2c-431e-a315-128862c33a4f",
                    "path": "<Gamepad>/rightTrigger",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RTrigger",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "7e62aa0a-1df9-4d78-9c65-39382b0537e6",
                    "path": "<Gamepad>/leftTrigger",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LTrigger",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "65dc9f50-3f63-4f83-bd05-61e6211c70cf",
                    "path": "<Gamepad>/rightShoulder",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RBack",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "66d22876-72fd-4202-aa96-fb1a14a0f9e7",
                    "path": "<Gamepad>/leftShoulder",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LBack",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "8cdb305f-dd2e-4609-ae36-aab0d1bc52d9",
                    "path": "<Gamepad>/start",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Options",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "616499c9-e25a-4605-aec6-f0245bd86d40",
                    "path": "<Gamepad>/leftStick/left",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "153e7c2a-26a2-40bd-bb12-87fff52ddf5d",
                    "path": "<Gamepad>/dpad/left",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "d4c28c2e-7c26-447f-8316-909e3bbbe9ea",
                    "path": "<Gamepad>/leftStick/right",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "482c9cbc-4343-4cc5-aeae-05cf96d0cc5f",
                    "path": "<Gamepad>/dpad/right",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "519088f5-90fb-4d11-9c1c-aaf75e8766ed",
                    "path": "<Gamepad>/leftStick/up",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "UArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "dbf4a8b2-b0c4-412d-a020-3626f3fe39c0",
                    "path": "<Gamepad>/dpad/up",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "UArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "74e69a5d-0dd2-4a65-bd62-8881ad1b72db",
                    "path": "<Gamepad>/leftStick/down",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "DArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "f3aed0b6-c7ac-4491-9ef8-8334e647cb8f",
                    "path": "<Gamepad>/dpad/down",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "DArrow",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "64e50cad-6623-4a04-a5e7-e4236472f1a3",
                    "path": "<Gamepad>/leftStick/y",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Scrolling",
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
