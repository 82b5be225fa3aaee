#pragma once
// The game's three action assets as the game carries them, for the parser and action tests.
#include <string_view>

namespace sample_assets {

inline constexpr std::string_view kDriving = R"json(
{
    "name": "IngameInputActions",
    "maps": [
        {
            "name": "Driving",
            "id": "13deef86-ab10-41d0-b646-e1f40a097c97",
            "actions": [
                {
                    "name": "LeftStick",
                    "type": "PassThrough",
                    "id": "6513270e-269e-4d37-b2a7-4de452e6b438",
                    "expectedControlType": "Axis",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Brake",
                    "type": "PassThrough",
                    "id": "9531985d-5d9d-49f8-9818-e811892f902b",
                    "expectedControlType": "Analog",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Drift",
                    "type": "PassThrough",
                    "id": "6b0d549b-6f03-475a-9600-a35a099950d8",
                    "expectedControlType": "Analog",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "LeftSteer",
                    "type": "PassThrough",
                    "id": "90c192cf-d3ac-44af-8f21-ddb66cad4a26",
                    "expectedControlType": "Analog",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RightSteer",
                    "type": "PassThrough",
                    "id": "0fd630f1-f29d-4da9-953f-48f1a09f76b5",
                    "expectedControlType": "Analog",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Confirm",
                    "type": "Button",
                    "id": "8e81973e-0bec-47b0-b898-d190f9ebdacc",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Back",
                    "type": "Button",
                    "id": "92276658-1e27-41c0-8a6a-63ec24ede6a4",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Reset",
                    "type": "Button",
                    "id": "923a7369-94e3-4f91-9a61-dbe22e44158b",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "View",
                    "type": "Button",
                    "id": "907a70c3-1012-4037-b64c-e4228c38fb29",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Options",
                    "type": "Button",
                    "id": "c6f87718-6d76-407e-881e-d162ae2eb154",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "KBLeftSteer",
                    "type": "Value",
                    "id": "3f98e277-4cbd-47ad-9c90-a9587403e430",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "KBRightSteer",
                    "type": "Value",
                    "id": "4cdd2055-930d-4eaf-94f4-733f3e7d1bfb",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "LeftSteerPress",
                    "type": "Button",
                    "id": "9be4bcfc-49b6-4a08-b2e6-cc3ababced20",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RightSteerPress",
                    "type": "Button",
                    "id": "5790f82e-c1d3-4cff-aa3a-f4d46b0a18e8",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "d23f0824-128b-4f33-8c5c-7fd0a6a3a450",
                    "path": "<Gamepad>/leftStick/x",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LeftStick",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "36f675cc-81e7-4ef5-a8e2-5d940ed90475",
                    "path": "<Gamepad>/buttonEast",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Brake",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "8d116ece-1738-47d9-bd9c-172411e20b8f",
                    "path": "<Gamepad>/buttonSouth",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "Drift",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "a170b338-3926-4059-b28c-105d1fb17c23",
                    "path": "<Gamepad>/leftTrigger",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LeftSteer",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "0cb1e29c-658c-4a14-95e6-0af593bd04cf",
                    "path": "<Gamepad>/rightTrigger",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RightSteer",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "6b4cb242-4a23-4596-a217-beaddbc496cb",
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
                    "id": "ae97ba94-d0ed-482f-8f6d-05584ef8aa38",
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
                    "id": "18f135d2-5f55-4203-b018-50c5a38fd547",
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
                    "id": "7f150524-34b9-45df-9e77-69b10f4205b4",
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
                    "id": "ec66a787-95e7-41d1-b731-af10506bf2ef",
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
                    "id": "c7a2ea20-b2f1-4c94-ae05-319acb5c7427",
                    "path": "<Keyboard>/leftArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "KBLeftSteer",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "57ee05cd-e009-42c7-bebf-f20686734721",
                    "path": "<Keyboard>/rightArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "KBRightSteer",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "830e07bc-1e39-4f10-92bd-4acefaecbd38",
                    "path": "<Gamepad>/leftTrigger",
                    "interactions": "Press(behavior=2)",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "LeftSteerPress",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "6bf46c69-7d2c-4f82-aeea-cbe226e87555",
                    "path": "<Gamepad>/rightTrigger",
                    "interactions": "Press(behavior=2)",
                    "processors": "",
                    "groups": "Gamepad",
                    "action": "RightSteerPress",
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
