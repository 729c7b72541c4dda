#pragma once

#include "autocreate/AutoCreateControls.h"
#include "editor/EditorMenus.h"
#include "shell/ShellMenus.h"
#include "stylesheet/StylesheetControls.h"
#include "wizards/AdvancedMenu.h"
#include "wizards/EasyMenu.h"

// The commands that open the panels over the editors, in menu order.
inline constexpr CommandId PanelOpeners[] = {
    easy_menu::LineBreakPanel, easy_menu::SpacePanel, easy_menu::TitlePanel, easy_menu::HeadingPanel,
    easy_menu::BodyColoursPanel, easy_menu::MarginsPanel, easy_menu::CommentPanel, easy_menu::ParagraphPanel,
    easy_menu::PositionPanel, easy_menu::RawTextPanel, easy_menu::FontPanel, easy_menu::FontSizePanel,
    easy_menu::FontColourPanel, easy_menu::EmphasisPanel, easy_menu::StrongEmphasisPanel, easy_menu::FontShapePanel,
    advanced_menu::InsertRule, advanced_menu::InsertImage, advanced_menu::MakeList, advanced_menu::SetLink,
    advanced_menu::JumpInPage, advanced_menu::ScrollText, advanced_menu::MakeTable, advanced_menu::MakeMailForm,
    advanced_menu::MakeFrames, advanced_menu::BackgroundSound, advanced_menu::PlayMovie,
    advanced_menu::BackgroundImage, advanced_menu::DocumentInfo, advanced_menu::Doctype,
    stylesheet_menu::CreateEmptyStylesheet, stylesheet_menu::LinkStylesheet, stylesheet_menu::ShowCssBuilder,
    auto_create_menu::ShowSettings, edit_menu::Search, edit_menu::Replace, edit2_menu::IndentSettings,
    file_menu::RenameFile, file_menu::SaveTemplate, file_menu::InsertTemplate,
};
