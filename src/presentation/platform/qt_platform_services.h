/*
 * Builds the platform services as members of one object and hands out pointers to them.
 */
#pragma once

#include "core/platform/build_package_info_service.h"
#include "core/platform/platform_services.h"
#include "core/platform/qt_folder_service.h"
#include "presentation/platform/qt_file_dialog_service.h"
#include "presentation/platform/qt_pdf_share_service.h"
#include "presentation/platform/qt_picture_picker_service.h"
#include "presentation/platform/qt_print_service.h"

// The real platform services, owned together for the life of the program.
struct QtPlatformServices {
    // Declaration order matters: members are built from top to bottom and destroyed in reverse, so
    // folders and pdfShare exist before, and outlast, the services given them.
    QtFolderService folders;
    BuildPackageInfoService packageInfo;
    QtPdfShareService pdfShare{folders};
    QtPrintService print{&pdfShare};
    QtFileDialogService fileDialogs{folders};
    QtPicturePickerService picturePicker{folders};

    PlatformServices services()
    {
        // These point into this object, so it must stay in place while they are used.
        return {&print, &pdfShare, &fileDialogs, &picturePicker, &folders, &packageInfo};
    }
};
