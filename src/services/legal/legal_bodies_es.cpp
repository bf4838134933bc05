/*
 * Supplies the Spanish wording of the same legal documents, again as nested lists of paragraphs
 * built from literals alone. Data flows one way: the function hands back the whole set, and
 * replacing the names in braces is left to whoever receives it. It neither calls the English
 * function nor falls back to it, so a paragraph absent here is absent from the Spanish result.
 * Nothing in the code ties the two lists together or compares them; order, paragraph breaks and
 * placeholders agree only as long as both are edited in step.
 */
#include "services/legal/legal_bodies.h"

using namespace Qt::Literals::StringLiterals;

// Placeholder names stay in English inside the Spanish sentences, because they are keys and not
// words to translate: {dataBackupDisclaimer} is spelled exactly as in the English text, so one set
// of keys serves both languages. Translating a key would leave it unmatched. The guillemets around
// a title are part of the sentence, and a noun such as "el documento" comes before it, so the
// grammar holds whatever the gender of the inserted title. Guillemets also mark plain phrases such
// as «tal cual», so braces, not quotation marks, show where a replacement goes.
QList<QStringList> legalBodiesEs()
{
    // Blocks and paragraphs match the English list one for one: termsOfUse has five paragraphs at
    // index 0, eula four at index 2, geneticsDisclaimer three at index 4. A paragraph added in one
    // language needs its partner at the same place in the other, or code that pairs them by index
    // would show unrelated text. Accents, ñ, © and guillemets are written directly in the
    // literals, so the compiler has to read the source as UTF-8 to encode them correctly. The text
    // addresses the reader as "usted" throughout, and new sentences should keep that form.
    return {
        // termsOfUse
        {
            u"Estos términos de uso rigen el uso que usted haga de Kestova, una aplicación para llevar los registros de un criadero de gatos, desarrollada y publicada por {author}. Al instalar o utilizar la Aplicación, usted acepta estos términos; si no los acepta, no instale ni utilice la Aplicación."_s,
            u"Usted es responsable de la exactitud y la integridad de la información que introduce en la Aplicación y del uso que hace de ella, incluidas todas las decisiones de cría, salud y genética que tome a partir de sus registros."_s,
            u"La Aplicación es una herramienta de registro, formación y planificación. No sustituye la atención veterinaria, el asesoramiento genético ni el asesoramiento jurídico. Lea los documentos «{welfareDisclaimer}», «{geneticsDisclaimer}» y «{breedingDecisionDisclaimer}»."_s,
            u"Usted se compromete a no hacer un uso indebido de la Aplicación: no perturbará su funcionamiento ni interferirá en él, no la someterá a ingeniería inversa, descompilación ni desensamblaje salvo en la medida en que la ley aplicable lo permita expresamente, y no la utilizará con ningún fin ilícito. El documento «{acceptableUsePolicy}» describe otros usos no permitidos."_s,
            u"{author} puede actualizar estos términos periódicamente. Si sigue utilizando la Aplicación después de una actualización, acepta los términos actualizados. Estos términos se rigen por la ley de su lugar de residencia; nada de lo dispuesto en ellos prevalece sobre los derechos que le reconoce la normativa local de protección de los consumidores."_s,
        },
        // privacyPolicy
        {
            u"Kestova es una aplicación local que funciona principalmente sin conexión. Todos los registros que usted lleva en ella, incluidos gatos, salud, resultados de ADN y genética, pedigríes, registros de cría, camadas, gatitos, compradores, tareas y gastos, permanecen en su dispositivo. No se envían a ningún servidor de {author} ni se almacenan en él."_s,
            u"La Aplicación almacena en su dispositivo:\n"
            u"- los datos que usted introduce sobre sus gatos, razas, salud, pruebas genéticas, pedigríes, revisiones de bienestar y temperamento;\n"
            u"- sus registros de cría, camadas, gatitos, contactos de compradores y gastos;\n"
            u"- las fotografías y los documentos que adjunta a esos registros (no en la plataforma web);\n"
            u"- sus opciones de configuración, como el idioma y preferencias similares."_s,
            u"La Aplicación no sube sus datos, no utiliza herramientas de análisis ni informes de errores y no comparte sus datos con nadie con fines publicitarios. Si alguna vez se añadiera una opción de ese tipo, esta política se modificaría antes y la opción requeriría su consentimiento explícito."_s,
            u"Usted mantiene el control de sus datos: desde la configuración puede exportarlos, crear una copia de seguridad, restaurar una copia de seguridad y eliminar una parte o la totalidad de sus datos. Consulte los documentos «{dataBackupDisclaimer}» y «{dataDeletionPolicy}»."_s,
            u"Privacidad de los menores: la Aplicación no está dirigida a menores y no recopila ninguna información de ellos. Todos los datos los introduce un usuario adulto, de forma local y manual."_s,
            u"Usuarios internacionales: como sus datos se almacenan localmente en su dispositivo, no cruzan fronteras a través de la Aplicación."_s,
            u"Si tiene preguntas sobre esta política, puede ponerse en contacto con {author} a través de la ficha de la Aplicación en la tienda de aplicaciones."_s,
        },
        // eula
        {
            u"{author} le concede una licencia personal, no exclusiva, intransferible y revocable para instalar y utilizar Kestova en sus propios dispositivos con el fin de llevar los registros de su propio criadero y de su actividad de cría. La Aplicación se le concede bajo licencia, no se le vende, y {author} se reserva todos los derechos que este contrato no conceda expresamente."_s,
            u"Usted no puede copiar, modificar, redistribuir, sublicenciar ni vender la Aplicación, ni someterla a ingeniería inversa, descompilarla o desensamblarla salvo en la medida en que la ley aplicable lo permita expresamente. Tampoco puede eliminar ni alterar ningún aviso de derechos de autor, de marca ni de otro tipo que figure en la Aplicación."_s,
            u"Los registros que usted lleva en la Aplicación son suyos. No se conceden bajo licencia a {author} y siguen siendo de su propiedad. Consulte los documentos «{privacyPolicy}» y «{dataDeletionPolicy}»."_s,
            u"Esta licencia termina automáticamente si usted incumple este contrato o cuando desinstala la Aplicación. {author} puede actualizar la Aplicación y este contrato periódicamente."_s,
        },
        // welfareDisclaimer
        {
            u"Las herramientas de revisión del bienestar, seguimiento del temperamento y revisión de la cría de Kestova son ayudas informativas. Le ayudan a detectar y anotar cuestiones que conviene consultar con un veterinario; nunca diagnostican ni tratan ninguna afección ni toman ninguna decisión veterinaria."_s,
            u"Nada en la Aplicación sustituye un examen presencial, el criterio profesional ni la atención de urgencia. Siempre que tenga dudas sobre la salud, el bienestar o la aptitud para la cría de un gato, consulte a un veterinario colegiado. Consulte también el documento «{emergencyDisclaimer}»."_s,
        },
        // geneticsDisclaimer
        {
            u"Las herramientas genéticas de Kestova, incluidas la calculadora de herencia y las herramientas de coeficiente de consanguinidad (COI) y de parentesco, ofrecen expectativas estadísticas basadas en las pruebas genéticas y los pedigríes que usted ha registrado. Nunca predicen el resultado exacto de una camada y no sustituyen una prueba de ADN."_s,
            u"El COI que muestra la Aplicación es una estimación calculada a partir del pedigrí, no una medición del ADN del gato. Solo es tan completo como los datos de pedigrí introducidos, y la Aplicación le avisa cuando los registros están incompletos."_s,
            u"Para las decisiones de cría, consulte a un veterinario especialista en genética o al veterinario de su gato."_s,
        },
        // breedingDecisionDisclaimer
        {
            u"Las pantallas de compatibilidad de cría y de revisión de decisiones de cría de Kestova resumen lo que está registrado para dos gatos y señalan la información que falta. Nunca declaran que un emparejamiento esté garantizado como seguro ni que esté aprobado; solo recomiendan una revisión adicional, pruebas complementarias o una consulta veterinaria, o señalan un problema genético."_s,
            u"Estas pantallas solo conocen lo que se ha introducido y no pueden tomar decisiones. La decisión de criar, y la responsabilidad que conlleva, corresponden a usted y a su veterinario."_s,
        },
        // copyrightNotice
        {
            u"El software de Kestova, el diseño de su interfaz y sus propios contenidos escritos son propiedad de {author}, copyright © {year}. Se reservan todos los derechos que no se concedan expresamente en el documento «{eula}»."_s,
            u"{author} no reclama la propiedad de los estándares de raza, de los nombres y marcas de clubes y registros felinos, ni de las fotografías, logotipos y documentos creados por terceros que usted adjunte a sus registros. Consulte el documento «{thirdPartyNotice}». Los registros que usted introduce siguen siendo suyos."_s,
        },
        // thirdPartyNotice
        {
            u"Kestova incluye un pequeño conjunto de datos de referencia sobre razas que se suministra con la Aplicación: de cada raza, su nombre, origen, grupo, tamaño y esperanza de vida habituales, y observaciones generales sobre su bienestar. Estos datos se han extraído con prudencia de conocimientos ampliamente disponibles, y la ficha de cada raza muestra qué datos están completados y cuáles no. Siguen un principio de no invención de información: cuando un dato no se conoce de forma fiable, se deja vacío en lugar de inventarlo."_s,
            u"La Aplicación se basa en paquetes de software de código abierto, cada uno utilizado bajo su propia licencia; figuran en la página de licencias de la pantalla de información de la Aplicación. Los nombres de registros y clubes felinos que se citan en la Aplicación pertenecen a sus respectivas organizaciones y se citan únicamente a efectos de identificación."_s,
        },
        // dataBackupDisclaimer
        {
            u"Kestova guarda sus registros en su dispositivo, por lo que hacer copias de seguridad es responsabilidad suya. La página de datos de la configuración le permite crear una copia de seguridad, restaurar una copia de seguridad y exportar sus datos. Utilice estas funciones con regularidad y siempre antes de desinstalar la Aplicación, sustituir su dispositivo o borrar el almacenamiento de la Aplicación."_s,
            u"{author} no puede recuperar los datos perdidos por una avería del dispositivo, una desinstalación, el borrado de datos por parte del sistema o la pérdida de un archivo de copia de seguridad, y no es responsable de dicha pérdida. Una restauración sigue las salvaguardas descritas en el documento «{dataDeletionPolicy}»: antes de sustituir nada, la Aplicación muestra la fecha, el tamaño y el número de registros de la copia de seguridad."_s,
        },
        // dataDeletionPolicy
        {
            u"En Kestova, los registros individuales se eliminan desde sus propias pantallas, y todos los datos a la vez con la opción de eliminar todos los datos de la página de datos de la configuración."_s,
            u"La eliminación de todos los datos no se puede deshacer. Borra de su dispositivo todos los registros de gatos, salud, genética, pedigrí, cría, camadas, gatitos, tareas, gastos y datos de referencia, junto con las fotografías y los documentos adjuntos, incluidas las copias de fotografías que la Aplicación guarda en su carpeta de fotos. Requiere una confirmación explícita que indica lo que se va a eliminar, de modo que nunca se produce por un único toque accidental."_s,
        },
        // acceptableUsePolicy
        {
            u"Kestova está concebida en torno a la cría responsable, el bienestar animal y unos registros honestos, y usted se compromete a no utilizarla para:\n"
            u"- guardar o presentar como auténticos resultados falsos de salud, de ADN o de pruebas genéticas;\n"
            u"- hacer pasar un cruce o un gato «de diseño» por una raza pura reconocida;\n"
            u"- infringir las leyes de bienestar animal o de licencias de cría del lugar donde cría o vende gatos;\n"
            u"- guardar contenido ilícito o contenido que vulnere los derechos de terceros."_s,
            u"Esta política no sustituye las leyes y normas de bienestar animal que le sean aplicables. Puede anotar en la configuración las normas locales que le correspondan."_s,
        },
        // emergencyDisclaimer
        {
            u"La información de emergencia de Kestova enumera signos de alarma que requieren atención veterinaria urgente, entre ellos dificultad para respirar, colapso, hemorragia grave, parto prolongado, angustia intensa, un gatito que no responde, sospecha de eclampsia, debilidad grave, convulsiones y dolor intenso."_s,
            u"Esta lista tiene un fin exclusivamente informativo. Ante cualquiera de estos signos, póngase en contacto de inmediato con un veterinario o un servicio de urgencias veterinarias; no confíe en nada de lo que contiene la Aplicación ni intente ningún tratamiento por su cuenta basándose en su contenido. La Aplicación no puede valorar una situación en tiempo real."_s,
        },
        // limitationOfLiability
        {
            u"En la máxima medida permitida por la ley, {author} no será responsable de ningún daño indirecto, incidental o consecuente derivado del uso de Kestova, incluidos los resultados de cría o de salud animal y las pérdidas económicas o de datos, aunque se le haya advertido de la posibilidad de tales daños."_s,
            u"La Aplicación informa y organiza; no realiza ninguna determinación veterinaria, genética ni jurídica, y {author} no es responsable de las decisiones que usted tome. Se mantiene cualquier responsabilidad que la normativa aplicable de protección de los consumidores no permita limitar."_s,
        },
        // warrantyDisclaimer
        {
            u"En la medida en que lo permita la ley, {author} proporciona Kestova «tal cual» y «según disponibilidad», sin garantías de ningún tipo, expresas o implícitas, incluidas las garantías de comerciabilidad, idoneidad para un fin determinado y no infracción."_s,
            u"{author} no garantiza que la Aplicación funcione sin interrupciones ni errores, ni que sus cálculos, sus datos de referencia incluidos o su contenido formativo estén completos o libres de errores; consulte el documento «{geneticsDisclaimer}» y el principio de no invención de información descrito en el documento «{thirdPartyNotice}». Cuando la ley no permita estas exclusiones, solo se aplicarán en la medida permitida."_s,
        },
        // appStoreDisclaimer
        {
            u"Kestova se distribuye a través de plataformas de tiendas de aplicaciones y en la web. Cada plataforma tiene sus propias condiciones, que se le aplican además de los términos propios de la Aplicación."_s,
            u"{author}, y no la plataforma, es el único responsable de la Aplicación, de su contenido y de sus funciones. La plataforma se limita a poner la Aplicación a disposición."_s,
        },
    };
}
